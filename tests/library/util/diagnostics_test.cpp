/*
 * Checks three things on small scenes: which zones a moving target enters and leaves, a running
 * mean, and validation errors. Scenes are built from text and moved on by Step or Advance, and
 * what happened is then compared as text. Wheel and Cart supply a validated object that is not
 * itself a component.
 */
#include "library/util/diagnostics/average_number.h"
#include "library/util/diagnostics/zones.h"
#include "library/util/validation/error_refs.h"
#include "library/util/validation/record_markers.h"
#include "library/util/validation/validator.h"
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
  // At x = 1 the eye is on A's right edge and B's left edge. It leaves A and enters B, so a zone
  // owns its lower edge but not its upper one.
  root->Find("Eye")->SetPosition({1, 0, 0});
  Advance(0.9f);
  EXPECT_EQ(told, "+a+w");
  Advance(0.2f);
  // B comes first in _zones, yet "-a" precedes "+b": departures are told before arrivals.
  EXPECT_EQ(told, "+a+w-a+b");

  root->SetActive(false);
  root->Find("Eye")->SetPosition({50, 0, 0});
  root->SetActive(true);
  EXPECT_EQ(told, "+a+w-a+b-b-w");
}

TEST_F(Diagnostics, TheMeanIsOfTheLastNumbersAndStaysFinite) {
  AverageNumber mean(3);
  // The window holds three numbers, so adding 4 gives (2 + 3 + 4) / 3 = 3. NAN gives 0 and empties
  // the window, as the 6 after it is averaged alone.
  for (const auto& [added, expected] : {std::pair{1.f, 1.f}, {2, 1.5f}, {3, 2}, {4, 3}, {NAN, 0}, {6, 6}}) {
    mean.Add(added);
    EXPECT_EQ(mean.average(), expected);
  }
}

struct Wheel : Described, ICustomValidation {
  DECLARE_TYPE(Wheel);
  CustomErrors Validate() const override { return NonZeroAttribute().Check("radius", 0); }
};
DEFINE_TYPE(Wheel) {}

struct Cart : Component, ICustomValidationObjectProvider {
  DECLARE_TYPE(Cart, Component);
  // The list holds the cart itself and a null, yet one error is expected: neither may add an error
  // or an endless walk.
  std::vector<const Described*> GiveObjectsToValidate() const override { return {&wheel, this, nullptr}; }
  Wheel wheel;
};
DEFINE_TYPE(Cart) {}

TEST_F(Diagnostics, ValidationReachesSleepingComponentsAndWhatTheyProvide) {
  const std::pair<const char*, const char*> cases[] = {
      {"TestNonEmpty: {objects: [.]}", ""},
      {"TestNonEmpty: {}", "objects is empty."},
      {"TestNonEmpty: {objects: [., null]}", "objects has an empty entry."},
      {"TestNoNull: {}", "Error in [ObjectName=aabb, path=R/aabb:TestNoNull]: go is not set."},
      {"TestCustomValidation: {objects: [.., .., .., .]}", ""},
      {"TestCustomValidation: {objects: [., ., ., ..]}", "Wrong name on 3rd object in array."},
      {"TestCustomValidation: {objects: [.]}", "The check failed"},
      {"ZoneManager: {}", "needs its _target"},
      {"Cart: {}", "Wheel]: radius is zero."}};
  for (const auto& [component, expected] : cases) {
    const CustomErrors errors =
        ValidateAll(*Make(fmt::format("{{name: R, children: {{aabb: {{active: false, {}}}}}}}", component)));
    // An empty expected text stands for no error; otherwise there must be exactly one.
    ASSERT_EQ(errors.size(), *expected ? 1 : 0) << component;
    for (const auto& error : errors) EXPECT_THAT(error->AsString(), testing::HasSubstr(expected));
  }
}

TEST_F(Diagnostics, PrefixesGoInsideAnErrorsPlace) {
  const auto object = Make("{}");
  const CustomErrors errors = ValidatorExts::Prefix(
      ValidatorExts::Prefix(
          {std::make_shared<CustomError>("t"), std::make_shared<CustomErrorWithRef>("t", FieldBelowRef::_),
           std::make_shared<CustomErrorWithRef>("t", std::make_shared<SceneObjectErrorRef>(object, "p"))},
          "a"),
      "b");
  // The name is looked up at printing, so it becomes null here, while the stored path "p" stays.
  DestroyImmediate(object);
  EXPECT_EQ(errors[0]->AsString(), "[b] [a] t");
  EXPECT_EQ(errors[1]->AsString(), "Error in field below: [b] [a] t");
  EXPECT_EQ(errors[2]->AsString(), "Error in [ObjectName=null, path=p]: [b] [a] t");
}

}  // namespace
}  // namespace library
