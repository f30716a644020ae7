/*
 * Loads translations into one flat table keyed by language and text key, and looks them up there.
 * Each file is offered to both the JSON and the CSV reader, and both store through
 * `Load_JsonFileEntity`. A lookup tries the current language, then English. Changing the language
 * also sets the reading direction and then has the localised components in the scenes translate
 * themselves again.
 */
#include "services/language/language_manager.h"

#include <charconv>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/gui/follow_text_direction.h"
#include "engine/scene/scenes.h"
#include "library/functional/log.h"
#include "services/dev_console/dev_console.h"
#include "services/language/csv_reader.h"
#include "services/language/localized_text.h"

namespace services {
namespace {

std::string TableKey(const std::string& language, const std::string& key) {
  return language + '_' + key;
}

/// A "%" that two hexadecimal digits do not follow stands for itself.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view digits = text.substr(at + 1, 2);
    uint8_t byte = 0;
    // Both digits must be consumed: "%41" becomes "A", but in "%4G" the parse stops after one
    // digit, so the "%" is kept and the rest is read as ordinary text.
    const bool escape =
        text[at] == '%' && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2;
    decoded += escape ? static_cast<char>(byte) : text[at];
    if (escape) at += 2;
  }
  return decoded;
}

/// One key with its text in each supported language.
struct LanguageDataEntity_JsonFile {
  explicit LanguageDataEntity_JsonFile(const Node& entry) {
    // A missing or null member reads as empty text, which is later skipped instead of stored.
    const auto member = [&](std::string_view name) {
      const Node* value = entry.Find(name);
      return value && !value->IsNull() ? value->Scalar() : "";
    };
    Key = member("Key");
    for (const DeviceLanguage language : LanguageManager::supportedLanguages) {
      texts.emplace_back(EnumName(language), member(EnumName(language)));
    }
  }

  std::string Key;
  std::vector<std::pair<std::string, std::string>> texts;
};

using LanguageData_JsonFile = std::vector<LanguageDataEntity_JsonFile>;

// None means that the text is not a language document. That is an expected answer here, since CSV
// files are tried as JSON too.
Option<LanguageData_JsonFile> ReadDocument(std::string_view json) {
  try {
    const Node document = ParseJson(json);
    const Node& entries = document.At("Languages");
    if (!entries.IsList()) return None;
    return Some(LanguageData_JsonFile(entries.Items().begin(), entries.Items().end()));
  } catch (const ContentError&) {
    return None;
  }
}

}  // namespace

DEFINE_TYPE(LanguageManager) {}

void LanguageManager::OnCreate() {
  Base::OnCreate();
  SetLanguage(Locale::Language());
  LoadLanguage();
  for (const DeviceLanguage language : supportedLanguages) {
    DevConsole::Instance().CreateButton(EnumName(language), "Change Language",
                                        [self = Handle(this), language] {
                                          // The console button may outlast this manager, so the
                                          // handle is tested first.
                                          if (self) self->ChangeLanguage(language, true);
                                        });
  }
}

std::string LanguageManager::GetTextValue(const std::string& key, DeviceLanguage& used) const {
  for (const DeviceLanguage language : {m_Language, m_DefaultLanguage}) {
    used = language;
    if (const std::string* text = Find(m_Keys, language, key)) return *text;
  }
  return "???" + key;
}

const std::string* LanguageManager::Find(const Table& table, DeviceLanguage language,
                                         const std::string& key) {
  const auto found = table.find(TableKey(EnumName(language), key));
  return found == table.end() ? nullptr : &found->second;
}

void LanguageManager::ChangeLanguage(DeviceLanguage language, bool load) {
  if (load) LoadLanguage();
  SetLanguage(language);
  for (const auto& localized : Scenes::FindComponents<LocalizedBehaviour>(Inactive::Include)) {
    localized->Translate();
  }
}

void LanguageManager::SetLanguage(DeviceLanguage language) {
  m_Language = language;
  FollowTextDirection::SetAppRightToLeft(Locale::ReadsRightToLeft(language));
}

void LanguageManager::ChangeLanguage() {
  // The counter starts at 0 whatever the current language is, so the first call picks English, the
  // next Arabic, and the fifteenth wraps round to English.
  const DeviceLanguage language = supportedLanguages[m_LanguageTest++ % supportedLanguages.size()];
  ChangeLanguage(language, true);
  Log::Debug(language);
}

void LanguageManager::LoadLanguageStatic(Table& table) {
  for (const std::filesystem::path file : Resources::ListFiles("language")) {
    const std::string text = Resources::ReadFile("language/" + file.string()).value_or("");
    // The format is found by trying, not from the file extension. A key that occurs in several
    // files keeps the text of the last one loaded.
    const bool is_json = Load_JsonFile(text, false, table);
    const bool is_csv = Load_CsvFile(text, table);
    if (!is_json && !is_csv) Log::Error("Could not load a language file: " + file.stem().string() + " ");
  }
}

bool LanguageManager::Load_JsonFile(std::string_view json, bool encoded, Table& table) {
  const auto document = encoded ? ReadDocument(PercentDecoded(json)) : ReadDocument(json);
  if (!document) return false;
  for (const LanguageDataEntity_JsonFile& entry : *document) {
    // An entry without a key is skipped, and the rest of the document still loads.
    if (entry.Key.empty()) continue;
    for (const auto& [language, text] : entry.texts) Load_JsonFileEntity(language, entry.Key, text, table);
  }
  return true;
}

bool LanguageManager::Load_CsvFile(std::string_view text, Table& table) {
  const std::vector<CSVReader::Row> rows = CSVReader::ParseFromString(text);
  // The first row is a heading whose second cell must name a language. With "Key,French" above
  // "Play,Jouer", the table gains "French_Play" with "Jouer". Further columns are ignored.
  if (rows.empty() || rows[0].size() < 2 || !ParseEnum<DeviceLanguage>(rows[0][1])) return false;
  for (const CSVReader::Row& row : std::span(rows).subspan(1)) {
    // A blank line between rows has one field, so it ends the load here as well.
    if (row.size() < 2) return false;
    Load_JsonFileEntity(rows[0][1], row[0], row[1], table);
  }
  return true;
}

void LanguageManager::Load_JsonFileEntity(const std::string& language, const std::string& key,
                                          const std::string& text, Table& table) {
  // An empty text does not erase one that was stored earlier under the same key.
  if (!text.empty()) table[TableKey(language, key)] = text;
}

}  // namespace services
