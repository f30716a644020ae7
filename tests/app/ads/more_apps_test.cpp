/*
 * Runs the promotion panel and its icon against a sample server that can be told to misbehave, and
 * checks what is requested, stored, shown and logged. A test sets the server's replies, calls
 * Restart to build a fresh app, then steps frames with a RunUntil helper until the panel is filled
 * or an error appears. The server and the data folder belong to the fixture and outlast a Restart,
 * so request counts add up and a later run finds the files of an earlier one unless the test
 * deletes them.
 */
#include "services/more_apps/more_apps.h"
#include <ctime>
#include "engine/gui/canvas.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "library/util/general/encodings.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "tests/app/ads/ads_test.h"
#include "tests/support/loopback_server.h"
#include "tools/promo_server/promo_server.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Mischief = promo_server::PromoServer::Mischief;

/// The panel and its icon alone, against the sample server on the loopback.
class MoreAppsTest : public AdsTest {
 protected:
  void Restart() {
    ResetAppWide();
    // The folder, the server's address and the link handler are set after the reset and before any
    // service is made, so that the services start with them.
    Files::SetPersistentFolder(data);
    Settings::Override(fmt::format("more_apps: {{server: '{}'}}", server.Address()));
    Links::Intercept([this](const std::string& url) { links.push_back(url); });
    const auto gui = Make("Canvas: {}");
    for (const char* name : {"GuiElementsManager", "LanguageManager", "BackManager", "SoundManager",
                             "AnalyticsManager", "KidLock", "MoreAppsIcon", "MoreApps"}) {
      Make(fmt::format("{{name: {0}, template: services/{0}}}", name), gui);
    }
  }

  /// Also times the frames, in this thread's own processor time, which a busy machine does not stretch.
  bool RunUntil(const std::function<bool()>& done) {
    const auto seconds = [] {
      timespec time;
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
      return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    return StepUntil(
        [&] {
          const double start = seconds();
          Step();
          longest_frame = std::max(longest_frame, seconds() - start);
        },
        done);
  }
  bool RunUntilFilled() {
    return RunUntil([] { return Rows() > 0 && IconShows(); });
  }
  bool RunUntilError(const std::string& text) {
    return RunUntil([&] {
      // Each poll takes the errors out of the log, so those that came before the awaited one are
      // gone when this returns.
      return std::ranges::any_of(log.TakeErrors(),
                                 [&](const auto& error) { return error.find(text) != error.npos; });
    });
  }

  /// Also while the panel is closed.
  static Handle<SceneObject> InList(const std::string& path) {
    return MoreApps::Instance()->Owner().Find("Panel/List/Content/" + path);
  }
  static int Rows() { return InList("Rows")->ChildCount(); }
  static bool IconShows() { return GuiElementsManager::Instance()->GetVisualState("MoreAppsIcon"); }

  /// The sample catalogue with one member replaced, in the first row if it has that.
  Mischief CatalogueWith(const std::string& member, const Node& value) const {
    return {.body = server.FileWith("catalogue", member, value)};
  }

  promo_server::PromoServer server;
  // The data folder sits three levels below the watched one, so that a path that climbs out of it
  // still lands where a test can see it: data/MoreApps/1/../../../escaped ends up as a/b/escaped.
  const fs::path outside = Files::PersistentFolder(), data = outside / "a" / "b" / "data";
  double longest_frame = 0;
};

TEST_F(MoreAppsTest, OnlyANewVersionIsDownloaded) {
  // The counts are running totals over the restarts: the repeated version 1 leaves them at 1, and
  // 2 b raises them to 2.
  for (const auto& [version, posts] : {std::pair{"1", 1}, {"1", 1}, {"2 b", 2}}) {
    server.Misbehave("version", {.body = version});
    Restart();
    ASSERT_TRUE(RunUntilFilled());
    EXPECT_EQ(server.Requests("catalogue"),
              std::vector<std::string>(posts, R"({"AppName":"buttercup-hospital","OS":"Android"})"));
    EXPECT_EQ(server.Requests("icon").size(), posts);
    EXPECT_EQ(Preferences::GetString("MoreAppsVersion"), version);
  }
  EXPECT_EQ(server.Requests("version").size(), 3);
  EXPECT_TRUE(Files::Exists(data / "MoreApps/2 b/Quillbrook.png"));
}

TEST_F(MoreAppsTest, APanelThatIsOpenedEarlyIsFilledOnceAndLaidOut) {
  // The delays hold the replies back, so the first OpenStore comes before the catalogue is
  // requested and the second while its reply is still pending.
  server.Misbehave("version", {.delay = 0.1f});
  server.Misbehave("catalogue", {.delay = 0.2f});
  Restart();
  Step();
  MoreApps::Instance()->OpenStore();
  ASSERT_TRUE(RunUntil([&] { return !server.Requests("catalogue").empty(); }));
  MoreApps::Instance()->OpenStore();
  EXPECT_TRUE(Find("Panel/Preloader"));
  ASSERT_TRUE(RunUntilFilled());
  Step();
  EXPECT_EQ(server.Requests("catalogue").size(), 1);
  EXPECT_EQ(Rows(), 2);
  EXPECT_FALSE(Find("Panel/Preloader"));
  EXPECT_EQ(Find("Footer")->GetComponent<RectTransform>()->AnchoredPosition().y, -1025 - 2 * 330 - 40);
}

TEST_F(MoreAppsTest, LostPicturesAreFetchedAgainButOnlyOnceInARun) {
  Restart();
  ASSERT_TRUE(RunUntilFilled());
  fs::remove(data / "MoreApps/1/Main.png");
  Files::Write(data / "MoreAppsIconInfo/1/Icon.png", "rotten");
  Restart();
  ASSERT_TRUE(RunUntilFilled());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cant load image")));

  fs::remove(data / "MoreApps/1/Main.png");
  server.Misbehave("catalogue", CatalogueWith("MainBannerImageBinary", Node::Text(Base64::Encode("rotten"))));
  Restart();
  ASSERT_TRUE(RunUntilError("Cant load image"));
  MoreApps::Instance()->OpenStore();
  RunUntil([start = Time::Now()] { return Time::Now() > start + 1; });
  // One request from each of the three runs. Reopening the panel and waiting a second more did not
  // add a fourth.
  EXPECT_EQ(server.Requests("catalogue").size(), 3);
  log.TakeErrors();
}

TEST_F(MoreAppsTest, AHostileServerGetsAnErrorAndNothingElse) {
  std::string bomb = Bitmap({1, 1}).EncodePng(), crowd = "{";
  // Bytes 16 to 23 of a PNG hold its width and height, most significant byte first, so this tiny
  // file claims 32512 by 32512 pixels. The length 8 is passed because the bytes include zeros,
  // which would otherwise end the string early.
  bomb.replace(16, 8, std::string("\0\0\x7F\0\0\0\x7F\0", 8));
  // The object is left open after a trailing comma. The case that uses it closes it with an empty
  // AppList, so it is well-formed JSON with 100,000 needless members.
  for (int i = 0; i < 100'000; ++i) crowd += fmt::format(R"("k{}":0,)", i);
  const char *no_document = "Cant download json", *no_picture = "Textures download has errors";
  // Each case names the request to spoil, the reply to give and a part of the error that must
  // appear. Size alone can decide which error that is: {} is reported as having no AppList, but
  // the same {} after 3 MiB of spaces counts as a failed download.
  const struct {
    const char* path;
    Mischief reply;
    const char* error;
  } cases[]{
      {"version", {.body = "../../.."}, "version cannot be used"},
      {"version", {.body = ".."}, "version cannot be used"},
      {"version", {.body = std::string(100'000, '1')}, "version cannot be used"},
      {"catalogue", {.status = 500}, no_document},
      {"catalogue", {.cut_off = true}, no_document},
      {"catalogue", {.body = "<html>"}, no_document},
      {"catalogue", {.body = std::string(3 << 20, ' ') + "{}"}, no_document},
      {"catalogue", {.body = crowd + R"("AppList":[]})"}, no_document},
      {"catalogue", {.body = "{}"}, "no AppList"},
      {"catalogue", CatalogueWith("Name", Node::Text("../../../escaped")), "name cannot be used"},
      {"catalogue", CatalogueWith("MainBannerIconBinary", Node::Text("#?")), "Base64"},
      {"catalogue", CatalogueWith("Languages", Node::Text("#?")), "Base64"},
      {"catalogue", CatalogueWith("IconUrl", Node::Text("file:///etc/passwd")), no_picture},
      {"quillbrook_icon.png", {.body = "rotten"}, no_picture},
      {"quillbrook_icon.png", {.body = bomb}, no_picture},
      {"quillbrook_icon.png", {.body = Bitmap({1, 1}).EncodePng() + std::string(11 << 20, ' ')}, no_picture},
      {"icon", {.body = "{}"}, "no IconBinary"},
      {"icon", {.body = R"({"IconBinary": "#?"})"}, "Base64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("case {}: {}", &c - cases, c.error));
    ResetAppWide();
    fs::remove_all(data);
    server.Misbehave(c.path, c.reply);
    Restart();
    EXPECT_TRUE(RunUntilError(c.error));
    EXPECT_TRUE(c.path == std::string("icon") ? !IconShows() : Rows() == 0);
    // Folders may exist outside data, since a and b are its parents, but a file may not.
    for (const auto& entry : fs::recursive_directory_iterator(outside)) {
      EXPECT_TRUE(entry.is_directory() || entry.path().string().starts_with(data.string())) << entry.path();
    }

    // Nothing that it sent stands in the way once it has mended its ways.
    server.Behave();
    // Comparing pointers is enough here, because the picture cases all use this same variable.
    // They recover under a new version, which makes the app ask for the catalogue again.
    if (c.error == no_picture) server.Misbehave("version", {.body = "2"});
    Restart();
    EXPECT_TRUE(RunUntilFilled());
    server.Behave();
  }
  // Generous, for the sanitizers: what the limits keep out takes many seconds.
  EXPECT_LT(longest_frame, 0.5);
}

TEST_F(MoreAppsTest, TheLargestCatalogueHoldsNoFrameUpAndKeepsNoPictureLargerThanItIsDrawn) {
  // Larger than they are drawn, and small enough to decode quickly under the sanitizers.
  server.Crowd(50, 600);
  Restart();
  ASSERT_TRUE(RunUntil([] { return Rows() == 50; }));
  const auto drawn = [](const char* path) {
    const Image& image = *InList(path)->GetComponent<Image>();
    const Vec2i size = image.GetSprite()->texture->Size();
    // The texture is held against the drawn size in screen pixels, rounded up, on both axes: a
    // picture drawn 100.2 pixels wide may have a texture of 101 but not of 102.
    return glm::all(
        glm::lessThanEqual(Vec2(size), glm::ceil(image.GetRectTransform().Size() * Canvas::PixelsPerUnit())));
  };
  for (const char* path :
       {"Featured/Picture", "Featured/AppIcon", "Rows/App00/AppIcon", "Rows/App49/AppIcon"}) {
    EXPECT_TRUE(drawn(path)) << path;
  }
  for (const auto& entry : fs::recursive_directory_iterator(outside)) {
    EXPECT_TRUE(entry.is_directory() || entry.path().string().starts_with(data.string())) << entry.path();
  }
  EXPECT_LT(longest_frame, 0.5);
}

TEST_F(MoreAppsTest, AnEmptyCatalogueLeavesThePreloaderUp) {
  server.Misbehave("catalogue", {.body = server.FileWith("catalogue", "AppList", Node::List())});
  Restart();
  // RunUntilFilled cannot succeed without rows, so the featured app's name is what shows that the
  // catalogue has arrived.
  const auto named = [] {
    return InList("Featured/AppName")->GetComponent<Text>()->GetText() == "Moonfield";
  };
  ASSERT_TRUE(RunUntil(named));
  MoreApps::Instance()->OpenStore();
  Advance(1);
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Find("Panel/Preloader"));
}

TEST_F(MoreAppsTest, OnlyWebLinksOpenAndAVideosIdIsEncoded) {
  for (const char* link : {"file:///etc/passwd", "mailto:a@example.com", "; rm -r ~"}) {
    OpenServerLink(link);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no web address")));
  }
  server.Misbehave("catalogue", CatalogueWith("VideoUrl", Node::Text("a b&list=/é")));
  Restart();
  ASSERT_TRUE(RunUntilFilled());
  MoreApps::Instance()->OpenStore();
  Click("Quillbrook/Buttons/Watch");
  SolveGate();
  // The space, &, = and / are escaped, and é becomes its two UTF-8 bytes, C3 and A9, so the id
  // cannot add a list parameter of its own.
  EXPECT_THAT(links, ElementsAre("https://video.example.org/watch?v=a%20b%26list%3D%2F%C3%A9"));
  EXPECT_THAT(Records("analytics"), HasSubstr("MA_Watch_Quillbrook"));
}

}  // namespace

}  // namespace tests
