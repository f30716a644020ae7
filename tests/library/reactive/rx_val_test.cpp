/*
 * Checks single observable values: writable references, constants and values derived from others.
 * A derived value is kept current in two ways, by pushes while it has subscribers and by comparing
 * source versions when it is read without any. The tests move between the two by subscribing and
 * disposing the tracker, and count runs or versions to show that no change is lost or computed
 * twice. Others write, throw or destroy handles during a delivery or a recompute.
 */
#include "library/reactive/rx_val_ops.h"
#include "tests/library/reactive/reactive_fixture.h"

namespace library {
namespace {

using Values = ReactiveTest;

TEST_F(Values, AReferencePublishesOnlyChanges) {
  const RxRef<int> tens(15, [](int a, int b) { return a / 10 == b / 10; });
  const auto& seen = Record(tens);
  for (int value : {16, 21, 22}) tens.Set(value);
  EXPECT_THAT(seen, ElementsAre(15, 21));
  // A value the comparer calls equal is not even stored: 22 is in the same ten as 21, so the
  // reference still holds 21 at version 1.
  EXPECT_EQ(tens.ToString(), "RxRef(1 subs, version=RxVersion(1), value=21)");

  const RxRef<float> number(NAN);
  // NaN is not equal to itself under ==, yet the default comparer must treat this write as no
  // change, or the version would move.
  IRef<float>(number).Set(NAN);
  EXPECT_EQ(number.version(), RxVersion());
}

TEST_F(Values, ReferencesMadeApartOverOneValueShareTheRightToWriteIt) {
  const auto shared = std::make_shared<RefStream<int>>(1);
  auto first = std::make_unique<IRxRef<int>>(shared);
  const IRxRef<int> second(shared);
  const auto& seen = Record(second);
  // The stream must not let its subscribers go here, because the second reference can still write.
  first.reset();
  second.Set(2);
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(Values, AConstantEmitsAndKeepsNobody) {
  const auto constant = RxValFn::A(5);
  EXPECT_THAT(Record(constant), ElementsAre(5));
  // With nothing to unsubscribe, the constant returns the shared empty subscription and leaves no
  // trace in the tracker.
  EXPECT_EQ(constant.SubscribeWithoutEmit(tracker, [] {}), Subscription::Empty());
  EXPECT_EQ(tracker.trackedCount(), 0);
  EXPECT_EQ(constant.ToString(), "RxValStatic(5)");
}

TEST_F(Values, ChangesMadeDuringADeliveryArriveInOrder) {
  const RxRef reference(0);
  std::function<void(int)> push_derived;
  const RxVal<int> derived(0, RecomputeValueFn::Never<int>(), [&](const ValueHandler<int>& push) {
    push_derived = push;
    return Subscription([&] { push_derived = nullptr; });
  });
  const auto check = [&](const IRxVal<int>& value, const auto& write) {
    // These writes happen while 1 is being delivered. They must wait, keep their order and lose
    // the repeated 3.
    value.SubscribeWithoutEmitForOneEvent(tracker, [&] { write(2), write(3), write(3), write(4); });
    const auto& seen = Record(value);
    write(1);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(value.value(), 4);
    tracker.Dispose();
  };
  check(reference, [&](int value) { reference.Set(value); });
  // The push function is still empty at this point and is filled when the value connects. It works
  // only because check takes it by reference.
  check(derived, push_derived);
}

TEST_F(Values, AFailingComparerReachesThePusherAfterTheQueueIsDrained) {
  Option<ValueHandler<int>> push;
  const RxVal<int> derived(
      0, RecomputeValueFn::Never<int>(),
      [&](const ValueHandler<int>& given) {
        push = Some(given);
        return Subscription::Empty();
      },
      [](int, int next) { return next == 2 ? throw std::runtime_error("two") : false; });
  derived.SubscribeWithoutEmitForOneEvent(tracker, [&] { (*push)(2), (*push)(3); });
  const auto& seen = Record(derived);
  // Delivering 1 queues 2 and 3. The failure on 2 must not stop 3 from going out, and only then
  // does the exception reach this caller.
  EXPECT_THROW((*push)(1), std::runtime_error);
  EXPECT_THAT(seen, ElementsAre(0, 1, 3));
}

TEST_F(Values, ADerivedValueComputesOnlyWhenItsSourceHasMoved) {
  const RxRef source(1);
  int runs = 0;
  const auto parity = Map(source, [&](int value) { return ++runs, value % 2; });
  // Braced elements are evaluated from left to right, so the value is read first and the version
  // and run count already reflect that read.
  const auto state = [&] { return std::vector<int>{parity.value(), int(parity.version().version), runs}; };
  EXPECT_THAT(state(), ElementsAre(1, 0, 1));
  source.Set(3);
  // A new source value costs one run, but the parity is still 1, so the version stays at 0.
  EXPECT_THAT(state(), ElementsAre(1, 0, 2));

  source.Set(4);
  const auto& seen = Record(parity);
  source.Set(6);
  source.Set(7);
  tracker.Dispose();
  EXPECT_THAT(seen, ElementsAre(0, 1));
  // Subscribing after the 4 and the writes of 6 and 7 add one run each, making five. Only the
  // first and the last change the parity, hence version 2. This read adds no run, since the pushes
  // already brought the value up to date.
  EXPECT_THAT(state(), ElementsAre(1, 2, 5));
  EXPECT_EQ(source.subscriberCount(), 0);
}

TEST_F(Values, VersionChecksVisitEverySourceAndRefuseAListOfAnotherLength) {
  const RxRef first(1), second(2), third(3);
  const std::vector<IRxVersioned> sources{first, second, third};
  auto last_seen = RecomputeValueFn::GetLastSeenVersions(sources);
  first.Set(4);
  third.Set(5);
  // The check also stores the versions it finds. Stopping at the first difference would leave the
  // third entry old, and the next check would report a change again.
  EXPECT_TRUE(RecomputeValueFn::CheckForAnyVersionChange(sources, last_seen));
  EXPECT_EQ(last_seen, RecomputeValueFn::GetLastSeenVersions(sources));
  EXPECT_FALSE(RecomputeValueFn::CheckForAnyVersionChange(sources, last_seen));

  const std::vector<IRxVersioned> two{first, second};
  EXPECT_THAT([&] { RecomputeValueFn::CheckForAnyVersionChange(two, last_seen); },
              testing::ThrowsMessage<std::invalid_argument>("2 != 3, they should be identical!"));
}

TEST_F(Values, OutliveTheirLastHandleWhileTheyRecompute) {
  const RxRef source(1);
  auto owner = std::make_unique<IRxVal<std::string>>();
  *owner = Map(source, [&](int value) {
    // The function destroys the only handle to the value that is running it, so the recompute must
    // keep its own state alive until the result is out.
    if (value == 2) owner.reset();
    return std::string(40, char('a' + value));
  });
  source.Set(2);
  EXPECT_EQ(owner->value(), std::string(40, 'c'));
}

TEST_F(Values, OutliveTheirOwnersAndSourcesDuringADelivery) {
  auto first = std::make_unique<RxRef<std::string>>(std::string(40, 'a'));
  auto second = std::make_unique<RxRef<std::string>>("!");
  auto joined = std::make_unique<IRxVal<std::string>>(RxValOps::Zip(*first, *second, std::plus()));
  std::vector<std::string> seen;
  (*joined).Subscribe(tracker, [&](const std::string& value) {
    seen.push_back(value);
    // The first call comes from subscribing. The teardown waits for the second, so that it runs
    // inside a delivery started by the source.
    if (seen.size() < 2) return;
    joined.reset();
    second.reset();
    tracker.Dispose();
  });
  first->Set(std::string(40, 'b'));
  first->Set("c");
  EXPECT_THAT(seen, ElementsAre(std::string(40, 'a') + "!", std::string(40, 'b') + "!"));
}

TEST_F(Values, SubscribingWithoutEmitDoesNotPull) {
  const RxRef source(1);
  const auto positive = Filter(
      source, [](int value) { return value > 0; }, 0);
  source.Set(2);
  positive.SubscribeWithoutEmit(tracker, [] {});
  // The write of 2 is not pulled in: the value still shows the 1 computed at creation, at version
  // 0.
  EXPECT_EQ(positive.ToString(), "RxVal(1 subs, version=RxVersion(0), last known value=1)");
  source.Set(-3);
  // The source no longer passes the filter, so the fallback is returned.
  EXPECT_EQ(positive.value(), 0);
}

class SwitchingValue : public ReactiveTest {
 protected:
  RxRef<int> inner[2] = {RxRef(10), RxRef(20)};
  RxRef<int> index{0};
  // Must stay the last member, because creating it already calls the function, which reads the
  // members above.
  IRxVal<int> switched = FlatMap(index, [this](int i) { return inner[i]; });
};

TEST_F(SwitchingValue, FollowsTheCurrentInnerValue) {
  inner[0].Set(11);
  EXPECT_EQ(switched.value(), 11);
  index.Set(1);
  const auto& seen = Record(switched);
  index.Set(0);
  // The value now follows inner[0], so this write must not be heard.
  inner[1].Set(21);
  inner[0].Set(12);
  EXPECT_THAT(seen, ElementsAre(20, 11, 12));
}

TEST_F(SwitchingValue, SubscribesToNothingOnceTheSwitchHasEndedTheConnection) {
  switched.SubscribeWithoutEmitForOneEvent(tracker, [] {});
  // The switch delivers 20, and the only subscriber leaves on it. The switch must notice this
  // before it subscribes to the new inner value, or that subscription would have no one to end it.
  index.Set(1);
  EXPECT_EQ(index.subscriberCount() + inner[0].subscriberCount() + inner[1].subscriberCount(), 0);
}

TEST_F(SwitchingValue, PassesOnWhatWasWrittenToTheNewInnerValueAsItWasSwitchedTo) {
  const auto& seen = Record(switched);
  // This write lands while 20 is still being delivered. It must reach the recording even if the
  // new inner value was not yet subscribed at that moment.
  switched.SubscribeWithoutEmitForOneEvent(tracker, [this] { inner[1].Set(21); });
  index.Set(1);
  EXPECT_THAT(seen, ElementsAre(10, 20, 21));
  EXPECT_EQ(switched.ToString(), "RxVal(1 subs, version=RxVersion(2), last known value=21)");
}

TEST_F(SwitchingValue, DoesNotMistakeTheNewInnerVersionForTheOld) {
  Record(switched);
  inner[0].Set(11);
  index.Set(1);
  tracker.Dispose();
  // Both inner values have now been written once and stand at the same version. Comparing with the
  // version remembered from inner[0] would hide this change.
  inner[1].Set(21);
  EXPECT_EQ(switched.value(), 21);
}

TEST_F(Values, LiftOptions) {
  const RxRef<Option<int>> source;
  const RxRef plain(7);
  const RxRef optional(Some(7));
  const IRxVal<Option<int>> lifted[] = {
      OptFlatMap(source, [=](int) { return plain; }),
      OptFlatMap(source, [=](int) { return optional; }),
      OptFlatMap(source, [=](int) { return Some(plain); }),
      OptFlatMap(source, [=](int) { return Some(optional); }),
      Flatten(MapT(source, [](int value) { return Some(value + 6); })),
  };
  for (const auto& value : lifted) EXPECT_EQ(value.value(), None);
  source.Set(Some(1));
  // The last case reaches 7 by adding 6 to the 1.
  for (const auto& value : lifted) EXPECT_EQ(value.value(), Some(7));
}

TEST_F(Values, MeetStreams) {
  const RxRef source(4);
  const Subject2<Unit> events;
  const auto stream = ToEventSource(source, std::negate());
  const auto& first = Record(stream);
  const auto& second = Record(stream);
  const auto sample = sampleOnEvent(source, tracker, events);
  const auto total = ZipWithObservable<int>(
      source, events, RxObservableToIRxValMode::UpdatedWithoutSubscribers(tracker),
      [](int value, Option<Unit> event, Option<int> sum) { return sum.GetOrElse(0) + (event ? value : 0); });
  events.Push();
  source.Set(5);
  EXPECT_EQ(sample.value(), 4);
  events.Push();
  EXPECT_EQ(sample.value(), 5);
  EXPECT_EQ(total.value(), 9);
  EXPECT_THAT(first, ElementsAre(-4, -5));
  // The -4 was emitted as the first recording connected the stream, so the second, joining the
  // open connection, starts with -5.
  EXPECT_THAT(second, ElementsAre(-5));
}

TEST_F(Values, AsRxRefReportsWritesButNotEchoes) {
  const RxRef origin(1);
  std::vector<int> written;
  const auto view = AsRxRef(origin, tracker, [&](int value) {
    written.push_back(value);
    origin.Set(value);
  });
  origin.Set(2);
  EXPECT_EQ(view.value(), 2);
  view.Set(3);
  // The callback hears the starting value and the write through the view. The 2 came from the
  // origin and is not reported, and neither is the 3 that the callback's own write sends back.
  EXPECT_THAT(written, ElementsAre(1, 3));
}

}  // namespace
}  // namespace library
