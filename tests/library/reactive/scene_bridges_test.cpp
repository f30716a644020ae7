/*
 * Checks the bridges between reactive types and the engine's objects, events and futures. Trackers
 * are tied to a scene object's life, objects to a tracker's, and futures, events and properties
 * are turned into values or streams. The tests end one side before the other, in both orders, to
 * show that neither needs the other to outlive it.
 */
#include "engine/engine.h"
#include "library/reactive/bridges.h"
#include "library/reactive/object_dispose_tracker.h"
#include "tests/library/reactive/reactive_fixture.h"

namespace library {
namespace {

using ObjectTrackers = ReactiveTest;
using Bridges = ReactiveTest;

TEST_F(ObjectTrackers, EndWithTheirObjectEvenIfItIsInactive) {
  for (const bool active : {true, false}) {
    const Handle<SceneObject> object = SceneObject::Create("Thing");
    object->SetActive(active);
    bool disposed = false;
    AsDisposableTracker(*object).Track([&] { disposed = true; });
    EXPECT_EQ(AsDisposableTracker(*object), AsDisposableTracker(*object));
    // Three calls on the inactive object leave a single child, so the tracker is found again and
    // not made anew. An active object gets no child.
    EXPECT_EQ(object->ChildCount(), active ? 0 : 1);
    DestroyImmediate(object);
    EXPECT_TRUE(disposed);
  }
}

TEST_F(ObjectTrackers, ATrackedObjectGoesAtTheEndOfTheFrame) {
  const auto kept = SceneObject::Create("Kept"), gone = SceneObject::Create("Gone");
  Track(tracker, kept);
  Track(tracker, gone);
  DestroyImmediate(gone);
  EXPECT_EQ(OptionFn::A(gone), None);
  // The destroyed object is still tracked, so disposal must cope with a handle that now counts as
  // empty. The other object survives until the engine's next step.
  tracker.Dispose();
  EXPECT_TRUE(OptionFn::A(kept));
  Engine::Step();
  EXPECT_FALSE(kept);
}

TEST_F(Bridges, AFutureBecomesAValueOrOneEvent) {
  const Future<int> future;
  const auto unwatched = ToRxVal(future);
  ToRxVal(future).SubscribeWithoutEmitForOneEvent(tracker, [] {});
  const auto& values = Record(ToRxVal(future));
  const auto& events = Record(ToRxObservable(future));
  future.Complete(3);
  // Nobody was subscribed at completion, so this read has to fetch the result itself.
  EXPECT_EQ(unwatched.value(), Some(3));
  EXPECT_THAT(values, ElementsAre(Option<int>(), Some(3)));
  EXPECT_THAT(events, ElementsAre(3));
  // A completed future is not replayed as an event, unlike the value, which still holds the
  // result.
  EXPECT_THAT(Record(ToRxObservable(future)), IsEmpty());
}

TEST_F(Bridges, AValueThatWaitsOnAFutureNobodyCanCompleteIsLetGo) {
  const auto witness = std::make_shared<int>();
  ToRxVal(Future<int>()).SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), [witness] {});
  // The temporary future was the only way to complete it, so the waiting callback must be freed.
  EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Bridges, AnEventFeedsAStreamUntilTheTrackerEnds) {
  auto click = std::make_unique<Event<>>();
  int others = 0;
  const ListenerId other = click->Add([&] { ++others; });
  const DisposableTracker while_open;
  const auto& clicks = Record(ToRxObservable(*click, while_open));
  click->Invoke();
  while_open.Dispose();
  click->Invoke();
  click->Remove(other);
  click->Invoke();
  EXPECT_EQ(clicks.size(), 1u);
  // The other listener hears the first two calls, so ending the stream's listener did not disturb
  // it.
  EXPECT_EQ(others, 2);

  ToRxObservable(*click, while_open);
  // The event goes first this time, and the tracker must then dispose without touching it.
  click.reset();
  while_open.Dispose();
}

TEST_F(Bridges, APropertyBecomesAValueAndAnActionCanCancelItself) {
  struct Property {
    int Value() const { return value; }
    Event<int>& Changed() { return changed; }

    int value = 1;
    Event<int> changed;
  };
  const auto property = std::make_shared<Property>();
  const auto value = ToRxVal(property);
  // Changed without raising the event, so the recording can start with 2 only by reading the
  // property as it subscribes.
  property->value = 2;
  const auto& seen = Record(value);
  int sum = 0;
  SubscribeWithCancellation(property->changed, [&](int added, const CancellationSource& cancellation) {
    // The sum goes 3, then 7, which cancels the listener during its own call, so the 5 is not
    // added.
    if ((sum += added) > 5) cancellation.Cancel();
  });
  for (int next : {3, 4, 5}) property->changed.Invoke(next);
  // The property itself still holds 2, so the later values are taken from the event's argument.
  EXPECT_THAT(seen, ElementsAre(2, 3, 4, 5));
  EXPECT_EQ(sum, 7);
}

}  // namespace
}  // namespace library
