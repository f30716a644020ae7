/*
 * These tests follow objects and components from creation to destruction through Probe, which
 * notes each callback as the object's name and the event. A test takes the diary, which empties
 * it, and compares the order of entries. A hook set with Probe::On runs inside the callback that
 * writes its entry, so a test can destroy, add or detach things in the middle of the engine's own
 * work.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "tests/engine/scene/probe.h"

namespace engine {

DEFINE_TYPE(Probe) {
  // Makes Note callable by name, as SendMessage below does.
  OPERATION(Note);
}

void Probe::Note(const std::string& what) {
  const std::string entry = Name() + "." + what;
  AppWide<Diary>().entries.push_back(entry);
  // The entry is written before the hook runs, so whatever the hook causes comes after it. Taking
  // the hook out of the map first makes it run once, even if it leads to the same entry again. The
  // hook may destroy this probe, so nothing here may touch a member afterwards.
  if (const auto hook = AppWide<Diary>().hooks.extract(entry)) hook.mapped()();
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifeCycle = tests::SceneTest;

TEST_F(LifeCycle, RunsInOrderAndOnlyForWhatWasEverActive) {
  // B is disabled on an active object, so it is created but never activated. C's object is never
  // active, so it gets no callback at all, not even at its destruction.
  const auto a =
      Make("{name: A, Probe: , children: {B: {Probe: {enabled: false}}, C: {active: false, Probe: }}}");
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.Create", "A.Activated", "B.Create"));
  Step(2);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.Start", "A.Frame", "A.Frame"));

  a->SetActive(false);
  Step();
  a->SetActive(true);
  // Destruction waits for the end of the next frame, so the handle still holds and A has one more
  // Frame. Active again, A does not get a second Start.
  Destroy(a);
  EXPECT_TRUE(a);
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.Deactivated", "A.Activated", "A.Frame", "A.Deactivated",
                                              "A.Destroyed", "B.Destroyed"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(LifeCycle, AnInstanceMadeDuringCreationIsCreatedAtOnce) {
  AddTemplate("toy", "{name: Toy, Probe: }");
  // The hook runs inside A's creation, so the toy is created and activated before A itself is
  // activated.
  Probe::On("A.Create", [] {
    const auto toy = Instantiate(Templates::Get("toy"));
    EXPECT_TRUE(toy->GetComponent<Probe>()->IsActiveAndEnabled());
  });
  Make("{name: A, Probe: }");
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.Create", "Toy.Create", "Toy.Activated", "A.Activated"));
}

TEST_F(LifeCycle, ActivityFollowsReparenting) {
  const auto asleep = Make("{name: Asleep, active: false, children: {A: {Probe: }}}");
  const auto a = asleep->Find("A");
  // Without its inactive parent A becomes active for the first time, which creates it. Going back
  // only deactivates it.
  a->SetParent(nullptr);
  a->SetParent(asleep);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.Create", "A.Activated", "A.Deactivated"));
}

TEST_F(LifeCycle, ACopyOfASleeperSleepsAndNoCopyTakesOverRoutinesOrDelayedCalls) {
  const auto original = Make("{name: Original, active: false, Probe: }");
  const auto sleeper = Instantiate(*original);
  sleeper->SetName("Sleeper");
  EXPECT_FALSE(sleeper->IsActiveSelf());
  EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
  sleeper->SetActive(true);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Sleeper.Create", "Sleeper.Activated"));

  const auto probe = sleeper->GetComponent<Probe>();
  // The lambda is gone at the end of this statement while its routine lives on, so the probe is
  // passed as a parameter, which the routine keeps, and not captured.
  probe->StartRoutine([](Probe* self) -> Routine {
    // The comma makes the condition note its entry and then return false, so the wait never ends
    // and notes again at each check.
    for (;;) co_await Until([self] { return self->Note("Routine"), false; });
  }(probe.Get()));
  probe->Invoke([probe] { probe->Note("Late"); }, 0.05f);
  // Both the routine and the delayed call are pending when the copy is made. The copy gets its
  // name only after its creation, so Start is the callback to look for under that name.
  Instantiate(*sleeper)->SetName("Copy");
  Step(3);
  const auto diary = Probe::TakeDiary();
  EXPECT_THAT(diary, testing::IsSupersetOf({"Copy.Start", "Sleeper.Routine", "Sleeper.Late"}));
  EXPECT_THAT(diary, testing::Not(testing::Contains("Copy.Routine")));
  EXPECT_THAT(diary, testing::Not(testing::Contains("Copy.Late")));
}

TEST_F(LifeCycle, ComponentsComeAndGoDuringAFrame) {
  const auto root = Make("children: {A: {Probe: }, B: {Probe: }, C: {Probe: }, D: }");
  Step();
  Probe::TakeDiary();
  // Everything here happens during A's turn: B is switched off before its own and gets no Frame,
  // while D is created at once but starts in the next frame. The exception is logged, and C still
  // gets its turn.
  Probe::On("A.Frame", [=] {
    DestroyImmediate(root->Find("A"));
    root->Find("B")->GetComponent<Probe>()->SetEnabled(false);
    root->Find("D")->AddComponent<Probe>();
    throw std::runtime_error("oops");
  });
  Step(2);
  EXPECT_THAT(Probe::TakeDiary(),
              ElementsAre("A.Frame", "A.Deactivated", "A.Destroyed", "B.Deactivated", "D.Create",
                          "D.Activated", "C.Frame", "D.Start", "C.Frame", "D.Frame"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("oops"));
}

TEST_F(LifeCycle, SurvivesDestructionFromAnyCallback) {
  for (const char* callback : {"Create", "Activated", "Start", "Frame", "Deactivated", "Destroyed"}) {
    // The root begins inactive so that the hook is in place before the first callback.
    const auto root = Make("{active: false, Probe: , children: {A: {Probe: , Probe#2: }, B: {Probe: }}}");
    const auto a = root->Find("A");
    Probe::On(std::string("A.") + callback, [=] { DestroyImmediate(root); });
    root->SetActive(true);
    // Brings about Deactivated and Destroyed in the rounds whose hook has not run yet. In the
    // earlier rounds the handle is already dead here.
    Destroy(a);
    Step();
    EXPECT_FALSE(root) << callback;
    const auto diary = Probe::TakeDiary();
    const auto count = [&](const char* end) {
      return std::ranges::count_if(diary, [end](const std::string& entry) { return entry.ends_with(end); });
    };
    // Wherever the destruction cut in, each creation must be matched by a destruction, and each
    // activation by a deactivation.
    EXPECT_EQ(count("Create"), count("Destroyed")) << callback;
    EXPECT_EQ(count(".Activated"), count("Deactivated")) << callback;
  }
}

TEST_F(LifeCycle, ADyingObjectCanLetGoOfAChild) {
  const auto holder = Make("{name: Holder, Probe: , children: {Toy: {Probe: }}}");
  const auto toy = holder->Find("Toy");
  // The holder's callback runs before its children are destroyed, so a child detached there lives
  // on.
  Probe::On("Holder.Destroyed", [=] { toy->SetParent(nullptr); });
  Destroy(holder, 0.1f);
  // This stops short of the 0.1 seconds, and the next frame goes past them.
  Advance(0.08f);
  EXPECT_TRUE(holder);
  Step();
  EXPECT_FALSE(holder);
  ASSERT_TRUE(toy);
  EXPECT_TRUE(toy->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(LifeCycle, ADeadHandleStaysDeadWhenItsSlotIsUsedAgain) {
  const auto first = SceneObject::Create("First");
  DestroyImmediate(first);
  const auto second = SceneObject::Create("Second");
  // The test means something only if the slot is used again. The two ids must then differ in more
  // than their slot.
  ASSERT_EQ(first.Id().slot, second.Id().slot);
  EXPECT_FALSE(first);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first == nullptr);
}

TEST_F(LifeCycle, LookupsGoDepthFirstAndSkipInactiveObjects) {
  const auto root = Make(
      "{name: R, Probe: , children: {A 1: {children: {B: {active: false, Probe: }, C: {Probe: }}}, D: "
      "{Probe: }}}");
  const auto names = [](const auto& handles) {
    std::string text;
    for (const auto& handle : handles) text += handle->Name();
    return text;
  };
  // B is inactive and left out, A 1 has no component, and the rest come parent before child.
  // Looking up through the parents starts at the object itself.
  EXPECT_EQ(names(root->GetComponentsInChildren<Component>()), "RCD");
  EXPECT_EQ(names(root->GetComponentsInChildren<Probe>(Inactive::Include)), "RBCD");
  EXPECT_EQ(names(root->Find("A 1/C")->GetComponentsInParent<Probe>()), "CR");
  // A path from a known object finds inactive ones too, while the search through the scenes does
  // not.
  EXPECT_TRUE(root->Find("A 1/B"));
  EXPECT_FALSE(Scenes::FindObject("A 1/B"));

  Probe::TakeDiary();
  // Only the object's own components hear a message, not its children's, and one that none of them
  // knows is ignored.
  root->SendMessage("Note", Node::Text("Hello"));
  root->SendMessage("Nobody");
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("R.Hello"));
}

TEST_F(LifeCycle, AMessageReachesEachComponentOnceWhileOthersComeAndGo) {
  const auto object = Make("{name: X, Probe: , Probe#2: , Probe#3: }");
  const auto probes = object->GetComponents<Probe>();
  Probe::TakeDiary();
  // The first probe's call destroys that very probe and the third, and adds a fourth. The second
  // is still reached, and the new one is not, so just two entries of X.Hi appear.
  Probe::On("X.Hi", [=] {
    DestroyImmediate(probes[0]);
    DestroyImmediate(probes[2]);
    object->AddComponent<Probe>();
  });
  object->SendMessage("Note", Node::Text("Hi"));
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("X.Hi", "X.Deactivated", "X.Destroyed", "X.Deactivated",
                                              "X.Destroyed", "X.Create", "X.Activated", "X.Hi"));
}

TEST_F(LifeCycle, AKeptComponentIsSoughtAgainOnceItIsGone) {
  const auto object = Make("{}");
  Handle<Probe> kept;
  EXPECT_FALSE(object->KeptComponent(kept));
  const auto first = object->AddComponent<Probe>();
  const auto second = object->AddComponent<Probe>();
  // The handle is filled by the search and serves until its component dies. Then the next one is
  // found.
  EXPECT_EQ(object->KeptComponent(kept), first);
  DestroyImmediate(first);
  EXPECT_EQ(object->KeptComponent(kept), second);
}

TEST_F(LifeCycle, ScenesOwnWhatIsMadeWhileTheyAreTheNewest) {
  AddScene("Frame", "children: {Host: }");
  AddScene("World", "children: {Floor: {children: {Ball: }}}");
  Scenes::LoadNow("Frame", LoadMode::InPlace);
  const Task<> loading = Scenes::Load("World", LoadMode::Beside);
  EXPECT_FALSE(loading.IsDone());
  Step();
  ASSERT_TRUE(loading.IsDone());

  const auto ball = Scenes::FindObject("Ball");
  // Without a parent the ball still belongs to World, and so does Made, created while World was
  // the newest scene. Both therefore sleep and go with it.
  ball->SetParent(nullptr);
  const auto made = SceneObject::Create("Made");
  const auto kept = SceneObject::Create("Kept");
  Scenes::KeepAcrossLoads(*kept);
  Scenes::Find("World")->SetActive(false);
  EXPECT_FALSE(ball->IsActiveInHierarchy() || made->IsActiveInHierarchy());

  Scenes::Unload("World");
  Step();
  EXPECT_FALSE(ball || made);
  EXPECT_TRUE(Scenes::FindObject("Host"));

  // A scene that cannot be found is logged and does not replace the current one, so Host is still
  // there.
  Scenes::Load("Missing", LoadMode::InPlace);
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("scenes/Missing")));
  EXPECT_TRUE(Scenes::FindObject("Host"));
  Scenes::LoadNow("World", LoadMode::InPlace);
  EXPECT_FALSE(Scenes::FindObject("Host"));
  // A load in place clears the other scenes but not what was marked to be kept.
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace engine
