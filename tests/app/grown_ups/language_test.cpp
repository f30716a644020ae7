/*
 * Tests the translations from the raw files to the text on screen. Readers fill a table whose
 * entries are named by language and key, the manager picks from it for the current language, and
 * localized components follow each change. Some tests add files of their own, which must be in
 * place before the manager is made. The last two go through the shipped table and the real screens
 * in every supported language.
 */
#include <set>

#include "engine/data/resources.h"
#include "engine/gui/image.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "services/dev_console/dev_console.h"
#include "services/language/csv_reader.h"
#include "services/language/language_manager.h"
#include "services/language/localized_sprite.h"
#include "services/language/localized_string.h"
#include "services/links/link_notice.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {
namespace {

using Table = LanguageManager::Table;

class LanguageTest : public BootedTest {
 protected:
  // The device language is set first, because the manager takes it up when it is made.
  static LanguageManager& Start(DeviceLanguage language) {
    Locale::SetLanguage(language);
    return *Make("LanguageManager: {}")->GetComponent<LanguageManager>();
  }

  // Has to come before Start, which loads the files.
  static void AddFile(const std::string& name, std::string_view text) {
    Files::Write(Files::PersistentFolder() / "language" / name, text);
    Resources::Mount(Files::PersistentFolder());
  }

  // The text doubles as the key that LocalizedText looks up. Further fields for the object can be
  // given in the last argument.
  static Text& Caption(const std::string& key, const std::string& more = "") {
    return *Make("{Text: {text: " + key + "}, LocalizedText: {}, " + more + "}")->GetComponent<Text>();
  }
};

TEST(CsvReaderTest, ReadsQuotesAndEveryRow) {
  // A line break at the end starts no new row, while an empty line in the middle is a row with one
  // empty cell. A quote may open inside a cell, and one that is never closed runs to the end of
  // the text: x"y,"z gives "xy" and then "z" outside the quotes, all in one cell.
  const std::pair<std::string, std::vector<CSVReader::Row>> cases[]{
      {"", {}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"a,\n\nb", {{"a", ""}, {""}, {"b"}}},
      {"\"a,\r\n\"\"b\"\"\",x\"y,\"z", {{"a,\n\"b\"", "xy,z"}}},
      {"a,\"\"", {{"a", ""}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVReader::ParseFromString(text), rows) << text;
}

TEST_F(LanguageTest, ReadersAcceptOnlyWhatTheyUnderstand) {
  // One table goes through all the refused inputs and must still be empty after them.
  Table table;
  for (const char* json :
       {"", "[]", "{}", R"({"Languages": 3})", R"({"Languages": [{"Key": []}]})", R"({"Languages": [)"}) {
    EXPECT_FALSE(LanguageManager::Load_JsonFile(json, false, table)) << json;
  }
  for (const char* csv : {"", "French\n", "Key,Frnech\nA,b\n", R"({"Languages": [{"Key": "A", "French")"}) {
    EXPECT_FALSE(LanguageManager::Load_CsvFile(csv, table)) << csv;
  }
  EXPECT_THAT(table, IsEmpty());

  // Reading stops at the row that is too short. What came before it is kept, so A is in the table
  // and B is not.
  EXPECT_FALSE(LanguageManager::Load_CsvFile("Key,French\nA,a\nbroken\nB,b\n", table));
  // With true the text is percent-decoded first: %C3%BC becomes ü, while the % before a blank
  // stays as it is. The empty French text and the entry without a key add nothing.
  EXPECT_TRUE(LanguageManager::Load_JsonFile(
      "%7B%22Languages%22:[{\"Key\":\"C\",\"German\":\"100% %C3%BC\",\"French\":\"\"},{\"German\":\"x\"}]}",
      true, table));
  EXPECT_EQ(table, (Table{{"French_A", "a"}, {"German_C", "100% ü"}}));
}

TEST_F(LanguageTest, DamagedFilesAreLoggedAndTextsFallBackToEnglish) {
  AddFile("zz_cut.json", R"({"Languages": [{"Key": "A", )");
  // "Only" has an empty French text and falls back to English. A key found in neither language
  // shows itself after three question marks.
  AddFile("zz_english.csv", "Key,English\nOnly,English only\nBoth,Hello");
  AddFile("zz_french.csv", "Key,French\nBoth,Salut\nOnly,\nBytes,a\xff\xfe\n");
  Start(DeviceLanguage::French);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Could not load a language file: zz_cut ")));
  EXPECT_EQ(Caption("Both").GetText(), "Salut");
  EXPECT_EQ(Caption("Only").GetText(), "English only");
  EXPECT_EQ(Caption("Nowhere").GetText(), "???Nowhere");
  // The text holds bytes that are not valid UTF-8, and the layout must still produce glyphs.
  EXPECT_THAT(Caption("Bytes").GetLayout().glyphs, testing::Not(IsEmpty()));
}

TEST_F(LanguageTest, TextsKeepTheirKeysThroughChangesAndClones) {
  // Made before the manager exists, so it has to catch up once the manager is there.
  Text& early = Caption("Ok");
  LanguageManager& manager = Start(DeviceLanguage::Other);
  Step();
  EXPECT_EQ(early.GetText(), "OK");

  // An inactive text misses the change and has to translate itself when it is switched on.
  Text& asleep = Caption("Ok", "active: false");
  // Copied when it already reads "OK". The copy must still know its key "Ok", or the change to
  // Turkish would find nothing.
  const Handle<Text> clone = Instantiate(early);
  manager.ChangeLanguage(DeviceLanguage::Turkish, false);
  asleep.Owner().SetActive(true);
  for (const Text* text : {&early, &asleep, clone.Get()}) EXPECT_EQ(text->GetText(), "Tamam");

  manager.Load_JsonFile(R"({"Languages": [{"Key": "Ok", "Turkish": "Peki"}]})", false);
  // Changing to the language already in use refreshes nothing, so the new entry shows only after
  // ReTranslate.
  manager.ChangeLanguage(DeviceLanguage::Turkish, false);
  EXPECT_EQ(early.GetText(), "Tamam");
  early.GetComponent<LocalizedText>()->ReTranslate();
  EXPECT_EQ(early.GetText(), "Peki");

  // Round them all, and on to the second again.
  for (size_t turn = 0; turn < LanguageManager::supportedLanguages.size() + 2; ++turn)
    manager.ChangeLanguage();
  // As many turns as there are languages lead back to Turkish, and the two extra ones end here.
  EXPECT_EQ(manager.GetLanguage(), DeviceLanguage::Arabic);
}

TEST_F(LanguageTest, ASpriteWithoutItsLanguageShowsTheFirst) {
  LanguageManager& manager = Start(DeviceLanguage::Unknown);
  const Handle<Image> image = Make(R"({Image: {}, LocalizedSprite: {m_Sprites: [
      {m_Language: German, m_Sprite: interface/notices/fold}, {m_Language: English, m_Sprite: interface/notices/seal}]}})")
                                  ->GetComponent<Image>();
  Step();
  // The fallback is the first sprite in the list, here the German one, and not the English one.
  EXPECT_EQ(image->GetSprite(), Sprite::Load("interface/notices/fold"));
  manager.ChangeLanguage(DeviceLanguage::English, false);
  EXPECT_EQ(image->GetSprite(), Sprite::Load("interface/notices/seal"));
  EXPECT_EQ(image->GetRect().Size(), image->GetSprite()->size);
}

TEST_F(LanguageTest, ThingsInTheWorldFollowTheLanguage) {
  LanguageManager& manager = Start(DeviceLanguage::Spanish);
  // Languages and sprites are matched by position: English goes with fold, Spanish with seal.
  // Turkish is not listed and so gets the first sprite.
  const auto sign =
      Make(R"({WorldText: {}, TextToLocalize: {m_Key: Ok}, SpriteRenderer: {}, SpriteToLocalize: {
      m_Languages: [English, Spanish], m_Sprites: [interface/notices/fold, interface/notices/seal]}})");
  Step();
  EXPECT_EQ(sign->GetComponent<Label>()->GetText(), "Aceptar");
  EXPECT_EQ(sign->GetComponent<SpriteRenderer>()->GetSprite(), Sprite::Load("interface/notices/seal"));
  manager.ChangeLanguage(DeviceLanguage::Turkish, false);
  EXPECT_EQ(sign->GetComponent<Label>()->GetText(), "Tamam");
  EXPECT_EQ(sign->GetComponent<SpriteRenderer>()->GetSprite(), Sprite::Load("interface/notices/fold"));
}

TEST_F(LanguageTest, AStringWaitsOneFrameForTheService) {
  Text& text = *Make("Text: {}")->GetComponent<Text>();
  LocalizedString ok("Ok");
  // Both calls wait for a service that does not come. Only the later one takes effect, with the
  // bare key and its "!", and so there is one error and not two.
  ok.Apply(text, "?");
  ok.Apply(text, "!");
  Step();
  EXPECT_EQ(text.GetText(), "Ok!");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("`Ok` couldn't be set")));

  ok.Apply(text, "!");
  // The service appears within the frame that Apply waits, so the text is translated after all.
  Start(DeviceLanguage::Lithuanian);
  Step();
  EXPECT_EQ(text.GetText(), "Gerai!");

  EXPECT_THAT(ok.Validate(), IsEmpty());
  EXPECT_EQ(LocalizedString("Nowhere").Validate().at(0)->AsString(),
            "Translation for key `Nowhere` not found");
}

TEST_F(LanguageTest, EveryKeyHasEveryLanguageWithTheSameLinksAndKnownLetters) {
  Table table;
  LanguageManager::LoadLanguageStatic(table);
  std::set<std::string> keys;
  // Cuts at the first underscore only, which leaves underscores within a key alone: "French_A_B"
  // gives "A_B".
  for (const auto& [entry, text] : table) keys.insert(entry.substr(entry.find('_') + 1));

  for (const std::string& key : keys) {
    // Holds the set of link ids of each language. Equal sets fall together, so a size of 1 means
    // that the translations agree on their links.
    std::set<std::set<std::string>> link_sets;
    for (const DeviceLanguage language : LanguageManager::supportedLanguages) {
      const std::string* text = LanguageManager::Find(table, language, key);
      // Has to stop the test here, as the pointer is used right below.
      ASSERT_TRUE(text) << key << " lacks " << EnumName(language);
      const TextLayout layout = LayOutText(*text, {}, {});
      EXPECT_EQ(layout.missing_glyphs, 0) << *text;
      std::set<std::string> links;
      for (const TextLayout::Link& link : layout.links) links.insert(link.id);
      link_sets.insert(links);
    }
    EXPECT_EQ(link_sets.size(), 1u) << key;
  }
}

class TextFitTest : public BootedTest, public testing::WithParamInterface<int> {
 protected:
  static void CheckEveryLanguage() {
    for (const DeviceLanguage language : LanguageManager::supportedLanguages) {
      LanguageManager::Instance()->ChangeLanguage(language, false);
      Step();
      // Inactive texts are included, so hidden parts of a screen are checked too.
      for (const auto& localized : Scenes::FindComponents<LocalizedText>(Inactive::Include)) {
        const Label& label = *localized->GetComponent<Label>();
        SCOPED_TRACE(localized->Owner().Path() + ": " + label.GetText());
        EXPECT_FALSE(label.GetText().starts_with("???"));
        EXPECT_FALSE(label.GetLayout().overflows);
        // A text may shrink to fit its box, but not to 0.65 of its size or below.
        EXPECT_GT(label.GetLayout().scale, 0.65f);
      }
    }
  }
};

TEST_P(TextFitTest, EveryTextOfEveryScreenFits) {
  Screen::SetSize({GetParam(), 720});
  Boot(Launch::First);
  // The pin pad, the message and the link notice stay open through the loop, so their texts are
  // checked along with each page.
  DevConsole::Instance().ShowPinLock();
  DevConsole::Instance().ShowMessage("", "", PopupMessage::MessageStyle::Default);
  LinkNotice::Show("https://www.example.com/");
  for (const PagePopupType type : {PagePopupType::PrivacyPolicy, PagePopupType::ToS, PagePopupType::FAQ}) {
    OpenPage(type);
    // The previous page has been closed by then, which leaves the new one as the first child.
    SceneObject& page = Find("Pages")->Child(0);
    for (const auto& button : page.Find("Scroll")->GetComponentsInChildren<Button>())
      button->on_click.Invoke();
    CheckEveryLanguage();
    Click(page.Name() + "/Close");
    Advance(0.5f);
  }
}

// With the height of 720 these widths give screens of 4:3 and 21:9.
INSTANTIATE_TEST_SUITE_P(Widths, TextFitTest, testing::Values(960, 1680));

}  // namespace
}  // namespace tests
