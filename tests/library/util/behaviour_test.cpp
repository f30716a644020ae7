/*
 * Checks the shared behaviour helpers: single instances that wait for a fetch, walks over
 * components, forwarding of app events and lazy values. Most tests append letters to a string, so
 * one comparison covers which calls were made, how often and in what order.
 */
#include "library/util/app_event_forwarders.h"
#include "library/util/fetch_instance_behaviour.h"
#include "library/util/lazy_initializer.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using BehaviourTest = tests::SceneTest;

class Fetcher : public FetchInstanceBehaviour<Fetcher> {
 public:
  DECLARE_TYPE(Fetcher, FetchInstanceBehaviour);
  void Complete() { m_Status = FetchType::Fetched; }
};
DEFINE_TYPE(Fetcher) {}

// The float between the two ints gives the walk over int fields something to skip.
struct Mark : AdvancedBehaviour {
  DECLARE_TYPE(Mark, AdvancedBehaviour);
  int first = 1;
  float other = 0;
  int second = 2;
};
DEFINE_TYPE(Mark) {
  FIELD(first);
  FIELD(other);
  FIELD(second);
}

TEST_F(BehaviourTest, TheLastCreatedIsTheInstanceAndDestroyingAnyClearsIt) {
  const auto first = Make("Fetcher: {}"), second = Make("Fetcher: {}");
  EXPECT_EQ(Fetcher::Instance(), second->GetComponent<Fetcher>());
  // The current instance is the second object, yet destroying the first clears the reference too.
  DestroyImmediate(first);
  EXPECT_FALSE(Fetcher::Instance());
}

TEST_F(BehaviourTest, WaitingCallbacksRunOnceInTheFrameAfterTheFetch) {
  Make("Fetcher: {}");
  std::string calls;
  Fetcher::Instance()->RegisterRunAfterFetch([&] { calls += 'a'; });
  Fetcher::Instance()->RegisterRunAfterFetch(nullptr);
  Fetcher::Instance()->RegisterRunAfterFetch([&] { calls += 'b'; });
  Step(3);
  Fetcher::Instance()->Complete();
  // The fetch is complete by now, so this callback runs at once, ahead of the two still waiting
  // for a frame. The null one is passed over, which gives "!ab".
  Fetcher::Instance()->RegisterRunAfterFetch([&] { calls += '!'; });
  Step(3);
  EXPECT_EQ(calls, "!ab");
}

TEST_F(BehaviourTest, TraversalsKeepTheirOrderAndScopeAndMayNest) {
  const auto add = [](const char* name, Handle<SceneObject> parent) {
    return SceneObject::Create(name, parent)->AddComponent<Mark>();
  };
  const auto root = add("r", {}), a = add("a", root->Owner()), b = add("b", a->Owner());
  add("c", root->Owner())->Owner().SetActive(false);
  a->Owner().AddComponent<AppQuitForwarder>();
  std::string seen;
  const auto note = [&](Component& mark) { seen += mark.Name(); };

  // A walk starts with the object itself and skips the inactive c. The inner walks give "rab" from
  // r, "ab" from a and "b" from b.
  root->RunChilds<Mark>([&](Mark& mark) { mark.RunChilds<Mark>(note); });
  EXPECT_EQ(std::exchange(seen, ""), "rababb");
  // The scope ends at an object that carries the second type, so a and b below it are left out.
  // Here the inactive c is visited.
  root->RunChildsObjectScope<Mark, AppQuitForwarder>(note);
  EXPECT_EQ(std::exchange(seen, ""), "rc");
  b->RunParent<Mark>(note);
  EXPECT_EQ(std::exchange(seen, ""), "bbar");
  Misc::Run(a, note, TypeOf<Mark>());
  // A null component calls nothing and logs one error, which is collected below.
  Misc::Run(nullptr, note, TypeOf<Mark>());
  EXPECT_EQ(seen, "a");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("component == null on static run"));

  std::vector<int> fields;
  Misc::RunClassFields<int>(*a, [&](int value) { fields.push_back(value); });
  EXPECT_THAT(fields, ElementsAre(1, 2));
}

TEST_F(BehaviourTest, ForwardersPassOnTheAppsEvents) {
  const auto object = Make("{AppPauseForwarder: {}, AppFocusForwarder: {}, AppQuitForwarder: {}}");
  std::string seen;
  object->GetComponent<AppPauseForwarder>()->onApplicationPauseChanged().Subscribe(
      [&](bool on) { seen += on ? "P" : "p"; });
  object->GetComponent<AppFocusForwarder>()->onApplicationFocusChanged().Subscribe(
      [&](bool on) { seen += on ? "F" : "f"; });
  object->GetComponent<AppQuitForwarder>()->onApplicationQuit.Add([&] { seen += "Q"; });
  Engine::SetPaused(true);
  Engine::SetFocused(false);
  Engine::AnnounceQuit();
  // Exactly three letters also show that subscribing alone calls nothing.
  EXPECT_EQ(seen, "PfQ");
}

TEST(LazyInitializer, TriesAgainAfterAFailureAndThenKeepsItsValue) {
  int runs = 0;
  LazyInitializer<int> lazy([&] {
    if (++runs == 1) throw std::runtime_error("not yet");
    // Reading the value inside its own initializer gives the default 0 instead of recursing, so
    // the result is 0 + 7. The failed first run stored nothing, hence two runs in total.
    return lazy.value() + 7;
  });
  EXPECT_THROW(lazy.value(), std::runtime_error);
  EXPECT_FALSE(lazy.isInitialized());
  EXPECT_EQ(lazy.value(), 7);
  EXPECT_EQ(lazy.value(), 7);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(lazy.DeepCopy().isInitialized());
}

}  // namespace
}  // namespace library
