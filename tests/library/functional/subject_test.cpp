/*
 * Checks how a Subject delivers and how often two disposables run their action. A push goes to
 * those subscribed when it began. Pushes can nest, and a throwing subscriber ends its push but not
 * later ones.
 */
#include "library/functional/subject.h"

#include <gmock/gmock.h>

namespace library {
namespace {

TEST(Subject, DeliversToThoseSubscribedWhenThePushBegan) {
  const Subject<Unit> subject;
  std::string seen;
  IDisposable a, c;
  a = subject.Subscribe([&] {
    a.Dispose();
    c.Dispose();
    subject.Subscribe([&] { seen += 'd'; });
    seen += 'a';
  });
  subject.Subscribe([&] { seen += 'b'; });
  c = subject.Subscribe([&] { seen += 'c'; });
  subject.Push();
  subject.Push();
  // c is disposed during the first push yet still gets it, while d waits for the second: abc, then
  // bd.
  EXPECT_EQ(seen, "abcbd");
}

TEST(Subject, NestsPushesAndPassesExceptionsOn) {
  const Subject<int> subject;
  std::vector<int> seen;
  subject.Subscribe([&](int value) {
    // The inner push reaches the mapped subscriber before the outer 1 does, hence 20 before 10.
    if (value == 1) subject.Push(2);
    if (value == 3) throw std::runtime_error("no");
  });
  subject.Map([](int value) { return value * 10; }).Subscribe([&](int value) { seen.push_back(value); });
  subject.Push(1);
  EXPECT_THROW(subject.Push(3), std::runtime_error);
  subject.Push(4);
  EXPECT_THAT(seen, testing::ElementsAre(20, 10, 40));
}

TEST(Disposables, DifferInWhetherAFailedRunCounts) {
  int runs = 0;
  const auto fail_once = [&] {
    if (++runs == 1) throw std::runtime_error("no");
  };
  for (const auto& [disposable, expected] :
       {std::pair(ActionDisposable(fail_once), 1), std::pair(DisposableAction(fail_once), 2)}) {
    // The shared counter has to restart, since the action throws when it reaches 1.
    // ActionDisposable then does not retry; DisposableAction runs once more and succeeds.
    runs = 0;
    EXPECT_ANY_THROW(disposable.Dispose());
    disposable.Dispose();
    disposable.Dispose();
    EXPECT_EQ(runs, expected);
  }
}

}  // namespace
}  // namespace library
