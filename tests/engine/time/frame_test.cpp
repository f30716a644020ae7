/*
 * Checks the order of the stages in one frame. A component notes each callback, and three endless
 * routines note when their kind of wait is over, all in one app-wide list that outlives the
 * component. A first step gets everything going, then the list is cleared and a single frame is
 * compared.
 */
#include "engine/data/resources.h"
#include "engine/physics/collider.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes each callback of a frame, and keeps a routine waiting on each kind of wait.
struct Clockwork : Component {
  DECLARE_TYPE(Clockwork, Component);

  void OnCreate() override {
    StartRoutine(Await("after fixed step", [] { return NextFixedStep(); }));
    StartRoutine(Await("after frame", [] { return NextFrame(); }));
    StartRoutine(Await("at frame end", [] { return EndOfFrame(); }));
  }
  void OnFixedStep() override { Note("fixed step"); }
  void OnContactStay(Collider&) override { Note("contact"); }
  void OnFrame() override {
    Note("frame");
    // Even with no delay the call does not run here, but after the routines that wait for the
    // frame.
    Invoke([this] { Note("delayed call"); }, 0);
  }
  void OnAnimationMove() override { Note("animation"); }
  void OnLateFrame() override { Note("late frame"); }
  void OnDestroyed() override { Note("destroyed"); }

  template <class Wait>
  Routine Await(std::string what, Wait wait) {
    // The callable makes a fresh wait on each pass, so each kind is noted once per round.
    for (;;) {
      co_await wait();
      Note(what);
    }
  }
  void Note(std::string_view what) { AppWide<std::vector<std::string>>().emplace_back(what); }
};

DEFINE_TYPE(Clockwork) {}

using Frame = tests::SceneTest;

TEST_F(Frame, RunsItsStagesInOrder) {
  Resources::AddDocument("animation/still", "states: {Still: {}}");
  // The two box colliders share one place, which provides the contact.
  const auto clockwork =
      Make("{Clockwork: , Animator: {graph: still}, BoxCollider: , children: {Other: {BoxCollider: }}}");
  Step();
  AppWide<std::vector<std::string>>().clear();
  // Destruction is only requested here: the object still goes through the whole frame and is
  // destroyed last.
  Destroy(clockwork);
  Engine::Step(Clocks::kFrameTime);
  EXPECT_THAT(AppWide<std::vector<std::string>>(),
              ElementsAre("fixed step", "contact", "after fixed step", "frame", "after frame", "delayed call",
                          "animation", "late frame", "at frame end", "destroyed"));
}

}  // namespace
}  // namespace engine
