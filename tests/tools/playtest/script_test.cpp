/*
 * Plays short test scripts against a small scene and checks that they pass, or fail with the right
 * line and reason. The scene is full of awkward cases: things half hidden, out of view, inactive
 * or sharing a name. Its Toy component answers touches as a game object would, so the scripts
 * exercise real input, picking, physics, sound and links. FailureOf turns each run into a string,
 * empty for success, which the tests compare or search.
 */
#include "tools/playtest/script.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "engine/render/bitmap.h"
#include "tools/playtest/aiming.h"

namespace playtest {
namespace {

using testing::HasSubstr;

/// Hangs a unit below the finger that picks it, as a real thing hangs by its handle.
class Toy : public Component {
 public:
  DECLARE_TYPE(Toy, Component);

  // A toy takes a finger when the press lands on it, follows that finger until it lifts, and then
  // forgets it. The press and the release are handled in one pass, so even a touch that begins and
  // ends elsewhere leaves the toy alone.
  void OnFrame() override {
    for (const Touch& touch : Input::Touches()) {
      const Vec2 point = MainCamera().ScreenToWorld(WithZ(touch.position, 0));
      // Pick must give this very object: a press on something in front of the toy does not count
      // as a press on the toy.
      if (touch.phase == TouchPhase::Began && Physics::Pick(point).Owner() == &Owner()) {
        finger_ = touch.finger_id;
        ++presses;
        if (const auto sound = GetComponent<AudioSource>()) sound->Play();
      }
      // Without this, a second finger elsewhere on the screen would drag the toy too.
      if (touch.finger_id != finger_) continue;
      // The toy ends up one unit below the finger. A script that merely sent the finger to the
      // target would leave the toy short of it.
      if (touch.phase == TouchPhase::Moved) SetPosition(WithZ(point - Vec2(0, 1), Position().z));
      if (touch.IsOver()) finger_ = -1;
    }
    // An error that scripts can cause at will: press a toy, then go back.
    if (Input::BackPressed() && presses > 0) LogError("it broke");
  }
  void Advertise() { Links::Open("https://toys.example/"); }

  int presses = 0;

 private:
  int finger_ = -1;
};

// Registers what the scene and the scripts reach by name: `Toy.presses` in an expectation, and
// Advertise as the call of the Shop's button.
DEFINE_TYPE(Toy) {
  FIELD(presses);
  OPERATION(Advertise);
}

// The Curtain spans x from -5.4 to -3.4 in front of the Red Ball, which spans -5 to -3, so a strip
// 0.4 wide is left to press. Two objects are called Cup, one of them on the Shelf.
constexpr const char* kScene = R"(
children:
  Camera: {tag: MainCamera, Camera: {background: "#FF0000"}}
  Shelf:
    children:
      Red Ball: {position: [-4, 0], BoxCollider: {size: [2, 2]}, Toy: {}, AudioSource: {clip: interface/buttons/click}}
      Cup: {position: [0, 3], BoxCollider: {}, Toy: {}}
  Cup: {position: [2, 3], BoxCollider: {}, Toy: {}}
  Curtain: {position: [-4.4, 0, -1], BoxCollider: {size: [2, 4]}}
  Hidden: {position: [-4.5, 0, 1], BoxCollider: {}}
  Far: {position: [50, 0], BoxCollider: {}}
  Asleep: {active: false, position: [2, -2], BoxCollider: {}}
  Board: {position: [-4, -3], scale: 3, SpriteRenderer: {sprite: white}}
  Patch: {position: [-3, -2], SpriteRenderer: {sprite: white}}
  Beyond: {position: [8.6, -3], SpriteRenderer: {sprite: white}}
  Gui:
    RectTransform: {}
    Canvas: {}
    children:
      Shop:
        RectTransform: {anchor: TopRight, size: [200, 200]}
        Image: {}
        Button: {on_click: [{target: "Red Ball:Toy", call: Advertise}, {target: Cup, call: SetActive, argument: false}]}
)";

/// Why the script fails; empty if it passes.
std::string FailureOf(std::string_view script) {
  Session session;
  session.screenshot_prefix = Files::PersistentFolder() / "test-";
  // Replaces the starting scene for this run, so it has to come before Play.
  Resources::AddDocument("scenes/Start", kScene);
  try {
    Play(session, script, "test.play");
    return "";
  } catch (const Failure& failure) {
    return failure.what();
  }
}

// The cup stands at (0, 3), so the target is (0, 1), and the finger has to stop a unit above it.
// Dragging by 3 from there gives x = 3. Each drag is one press, hence 2. `Collider.offset` finds
// the BoxCollider by its base type.
TEST(Script, DragsAHalfHiddenThingUntilTheThingItselfHasArrived) {
  EXPECT_EQ(FailureOf(R"(
    drag "Red Ball" to Shelf/Cup + 0,-2  # a comment
    expect position "Red Ball" 0,1
    expect sound buttons/click
    drag "Red Ball" by 3,0 in 1
    expect field "Red Ball" Toy.presses = 2
    expect field "Red Ball" Collider.offset = 0,0
    expect field "Red Ball" size.y > 1.5
    expect position "Red Ball" x = 3 within 0.1
    expect parent "Red Ball" Shelf
    expect not inside "Red Ball" Curtain
  )"),
            "");
}

// Two fingers hold two cups at once, and each cup must follow its own. Cup[-1] counts from the end
// and is Cup[2] here; 50%,50% is the middle of the screen, the world's origin.
TEST(Script, KeepsFingersAndNamesakesApart) {
  EXPECT_EQ(FailureOf(R"(
    let first be Cup[1]
    press first
    finger 2 press Cup[-1]
    move to 5,-2
    finger 2 move to 50%,50%
    release
    finger 2 release
    expect position Shelf/Cup 5,-2
    expect position Cup[2] 0,0
    expect count Cup = 2
  )"),
            "");
}

// The button also switches one Cup off, which leaves a single one for `tap Cup` to mean. That tap
// starts a new gesture, so the link opened before no longer counts. The error has to be allowed
// before `back` causes it.
TEST(Script, TapsTheGuiAndSeesWhatCameOfThatGestureOnly) {
  EXPECT_EQ(FailureOf(R"(
    tap Shop
    wait until link toys.example
    tap Cup
    expect not link toys.example
    allow error broke
    back
    expect log "it broke"
  )"),
            "");
}

TEST(Script, SeesWhatIsDrawnWholeAndWhatOverlaps) {
  EXPECT_EQ(
      FailureOf("expect whole Board\nexpect whole Shop\nexpect apart Board Shop\nexpect apart Beyond Board"),
      "");
  // The last case turns the question round: the wider screen shows Beyond whole, so expecting it
  // not to be whole must fail.
  const std::pair<const char*, const char*> cases[] = {
      {"expect whole Beyond", "Beyond is drawn from"},
      {"expect whole Far", "Far draws nothing"},
      {"expect apart Board Patch", "and Patch is drawn from"},
      {"resize 2000x600\nexpect not whole Beyond", "on a screen of 2000x600"},
  };
  for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason)) << script;
}

TEST(Script, TakesScreenshotsAtTheScreensSize) {
  ASSERT_EQ(FailureOf("screenshot large\nresize 90x60\nscreenshot small"), "");
  const Bitmap picture = Bitmap::Decode(Files::Read(Files::PersistentFolder() / "test-small.png")).value();
  EXPECT_EQ(picture.Size(), Vec2i(90, 60));
  // A spot near the edge where nothing is drawn, so it shows the camera's red background.
  EXPECT_EQ(picture.At(5, 55), (Pixel{255, 0, 0, 255}));
}

TEST(Script, FailsWithTheLineAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nleap", "test.play:2: leap\n  \"leap\" is not a verb"},
      {"tap Hidden", "Curtain is in the way"},
      {"tap Far", "off the screen"},
      {"drag Cup[1] to Far", "off the screen"},
      {"drag Cup[1] to Asleep + 0,1", "inactive, since Asleep is"},
      {"tap Shelf", "no enabled collider"},
      {"tap Cup", "[1] Shelf/Cup"},
      {"release", "finger 1 is not down"},
      {"tap Cup[1]\nback\nwait 1", "test.play:2: back\n  the app logged: it broke"},
      {"expect not active Tpyo", "there is no \"Tpyo\""},
      {"expect field Cup[1] presses = 1", "presses is 0"},
      {"expect field Cup[1] BoxCollider.presses = 0", "no BoxCollider"},
      {"expect position Far 49,0", "1.00 away"},
      {"expect sound click", "there was none"},
      {"wait 2 until exists Pony", "after 2 s, there is no Pony"},
      {"wait 1 please", "\"please\" means nothing"},
      {"start\nlanguage French", "ahead of the app's start"},
  };
  for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason)) << script;
}

}  // namespace
}  // namespace playtest
