#include "library/util/diagnostics/average_number.h"
#include "library/util/diagnostics/zones.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using Diagnostics = tests::SceneTest;

TEST_F(Diagnostics, ZonesAreLeftBeforeOthersAreEnteredOnceASecond) {
  const auto root = Make(R"(
    ZoneManager: {_target: Eye, _zones: [B, A, Wide]}
    children:
      Eye: {position: [-1, -1]}
      A: {Zone: {_size: [2, 2], _zoneName: a}}
      B: {position: [2, 0], Zone: {_size: [2, 2], _zoneName: b}}
      Wide: {Zone: {_size: [9, 9], _zoneName: w}})");
  std::string told;
  root->GetComponent<ZoneManager>()->zoneActivationChanged.Subscribe([&](const ZoneManager::Change& change) {
    told += (change.second ? "+" : "-") + change.first->zoneName();
  });
  Step();
  root->Find("Eye")->SetPosition({1, 0, 0});
  Advance(0.9f);
  EXPECT_EQ(told, "+a+w");
  Advance(0.2f);
  EXPECT_EQ(told, "+a+w-a+b");

  root->SetActive(false);
  root->Find("Eye")->SetPosition({50, 0, 0});
  root->SetActive(true);
  EXPECT_EQ(told, "+a+w-a+b-b-w");
}

TEST_F(Diagnostics, TheMeanIsOfTheLastNumbersAndStaysFinite) {
  AverageNumber mean(3);
  for (const auto& [added, expected] : {std::pair{1.f, 1.f}, {2, 1.5f}, {3, 2}, {4, 3}, {NAN, 0}, {6, 6}}) {
    mean.Add(added);
    EXPECT_EQ(mean.average(), expected);
  }
}

}  // namespace
}  // namespace library
