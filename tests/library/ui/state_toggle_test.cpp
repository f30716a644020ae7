/*
 * Plays authored state toggles on cloned objects and checks what their elements write to the
 * scene, frame by frame. Flag builds a clone from YAML and returns its bool toggle; a test then
 * starts a transition, sets a state at once or validates the authored values. Transitions started
 * with a tracker advance with the scene's steps and stop when the tracker is disposed. Values are
 * stored by state index, false at 0 and true at 1, and the tests on validation and authoring
 * depend on that.
 */
#include "library/ui/state_toggle.h"

#include "engine/data/resources.h"
#include "engine/data/yaml.h"
#include "engine/particles/particle_system.h"
#include "library/tween/authored/tween_component.h"
#include "library/tween/properties.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using tests::IsNear;

// Holds one toggle of each kind under test, so that they can be authored as fields of a component.
struct Toggles : Component {
  DECLARE_TYPE(Toggles, Component);
  StateToggleBool flag;
  StateToggleString word;
  StateToggleDataAssetOpt<Handle<SceneObject>> thing;
};
DEFINE_TYPE(Toggles) {
  FIELD(flag);
  FIELD(word);
  FIELD(thing);
}

class StateToggleTest : public tests::SceneTest {
 protected:
  // Ends running transitions while the scene still exists, since the base class is destroyed after
  // this body.
  ~StateToggleTest() override { tracker.Dispose(); }

  /// A clone's toggle with these elements, which takes 10 frames.
  StateToggleBool& Flag(std::string_view elements,
                        std::string_view components = "RectTransform: {size: [10, 20]}") {
    // The returned toggle lives inside the clone, so the reference is good only until that object
    // is destroyed. A further call points `object` at a new clone and leaves the old one in the
    // scene.
    object = Instantiate(*Make(fmt::format(
        "{{{}, children: {{A: {{}}, B: {{}}}}, Toggles: {{flag: {{_duration: 0.2, _elements: [{}]}}}}}}",
        components, elements)));
    return object->GetComponent<Toggles>()->flag;
  }
  float X() const { return object->LocalPosition().x; }

  static constexpr std::string_view kSlide =
      "{type: Toggle.AnchoredPositionX, _target: ., _values: [0, 100]}";
  Handle<SceneObject> object;
  DisposableTracker tracker;
};

TEST_F(StateToggleTest, ATransitionBlendsFromWhereverTheLastOneGotTo) {
  StateToggleBool& toggle = Flag(kSlide);
  toggle.DoTransition(true, tracker);
  Step(3);
  // Asking again for the state already being approached must not restart the blend: 3 + 2 frames
  // of 10 give 50, whereas a restart at 30 would give 44.
  toggle.DoTransition(true, tracker);
  Step(2);
  EXPECT_NEAR(X(), 50, 0.01);
  // The way back starts at 50 and takes the full 10 frames, so 5 frames reach 25. The count of 1
  // shows that the new transition replaced the old one in the tracker.
  toggle.DoTransition(false, tracker);
  EXPECT_EQ(tracker.count(), 1);
  Step(5);
  EXPECT_NEAR(X(), 25, 0.01);
  tracker.Dispose();
  Step(10);
  EXPECT_NEAR(X(), 25, 0.01);

  toggle.DoTransition(true, tracker);
  // The steps that follow must survive a transition whose target is gone.
  Destroy(object);
  Step(3);
}

TEST_F(StateToggleTest, SetInstantCutsATransitionShortButLeavesARestingStateAlone) {
  StateToggleBool& toggle = Flag(kSlide);
  toggle.DoTransitionManualUpdate(true);
  toggle.SetInstant(true);
  EXPECT_EQ(X(), 100);
  // A position from elsewhere shows whether the toggle writes again: a resting toggle already in
  // the state keeps 7, and only the forced call restores 100.
  object->SetLocalPosition({7, 0, 0});
  toggle.SetInstant(true);
  EXPECT_FALSE(toggle.Update());
  EXPECT_EQ(X(), 7);
  toggle.SetInstant(true, true);
  EXPECT_EQ(X(), 100);
}

TEST_F(StateToggleTest, SetInstantThatCutsATransitionShowsTheTargetOnceForTheCutAndOnceMore) {
  // How often each case applies a command that flips the tween's direction: twice is no flip at all.
  const struct {
    bool moving_to, instant, force;
    int applied;
  } cases[]{{true, true, false, 1}, {true, true, true, 2}, {false, true, false, 2}, {false, true, true, 2}};
  for (const auto& [moving_to, instant, force, applied] : cases) {
    SCOPED_TRACE(fmt::format("moving to {}, set {}, forced {}", moving_to, instant, force));
    StateToggleBool& toggle = Flag("{type: Toggle.RunTweenAction, _target: ., _values: [Reverse, Reverse]}",
                                   R"(TweenComponent: {_timeline: {_elements: [
                                        {_element: {type: Tween.LocalPositionX, _target: ., _end: 5}}]}})");
    const TweenManager& manager = object->GetComponent<TweenComponent>()->manager();
    // Resting in the opposite state first makes the next call a real transition. The direction is
    // read after both calls, so only what SetInstant applies is counted.
    toggle.SetInstant(!moving_to);
    toggle.DoTransitionManualUpdate(moving_to);
    const bool before = manager.forwards;
    toggle.SetInstant(instant, force);
    // Both states hold Reverse, so each application flips the flag whichever state is shown. An
    // odd count leaves it flipped, an even one as it was.
    EXPECT_EQ(manager.forwards, applied % 2 == 0 ? before : !before);
    EXPECT_FALSE(toggle.Update());
  }
}

TEST_F(StateToggleTest, SwitchesComeOnEarlyAndGoOffLate) {
  StateToggleBool& toggle = Flag(R"({type: Toggle.DelegateToAnotherStateToggle, _elements: [
      {type: Toggle.ToggleSceneObject, _target: A, _values: [false, true]},
      {type: Toggle.ToggleSceneObjects, _target: [B], _values: [true, false]}]})");
  const auto shown = [&] {
    return std::pair(object->Find("A")->IsActiveSelf(), object->Find("B")->IsActiveSelf());
  };
  toggle.SetInstant(false);
  // Starting changes nothing yet. The first frame switches A on, and B goes off only with the
  // tenth, so nothing is missing from view during the transition.
  toggle.DoTransition(true, tracker);
  EXPECT_EQ(shown(), std::pair(false, true));
  Step();
  EXPECT_EQ(shown(), std::pair(true, true));
  Step(9);
  EXPECT_EQ(shown(), std::pair(true, false));
  EXPECT_EQ(toggle.maybeEngineObjectForThisStateToggle(), object->Find("A"));
}

TEST_F(StateToggleTest, RectangleKindsWriteTheirOwnPart) {
  Flag(R"({type: Toggle.RectTransformSimpleAnchorsX, _target: ., _values: [0, 0.3]},
          {type: Toggle.RectTransformAnchorsY, _target: ., _values: [[0, 0], [0.2, 0.8]]},
          {type: Toggle.RectTransformSizeX, _target: ., _values: [0, {_value: 44}]},
          {type: Toggle.RectTransformMaxOffsetY, _target: ., _values: [0, 30]})")
      .SetInstant(true);
  const RectTransform& rect = *object->GetComponent<RectTransform>();
  EXPECT_THAT(Vec4(rect.AnchorMin(), rect.AnchorMax()), IsNear(Vec4(0.3f, 0.2f, 0.3f, 0.8f)));
  // The width is set directly. The height comes from the offsets: the lower edge stays at -10,
  // half the original height of 20, and the upper moves to 30, so 30 - (-10) = 40.
  EXPECT_THAT(rect.Size(), IsNear(Vec2(44, 40)));
}

TEST_F(StateToggleTest, ParticleColoursBlendInTheSystemsModeIfTheKeysMatch) {
  // With two keys on both sides, halfway from black to red is 0.5. Three keys cannot be paired
  // with the system's two, so the target gradient is taken whole and red is already 1. The mode is
  // the target's in both cases.
  for (const auto& [keys, red] :
       {std::pair("[1, 0, 0], [1, 0, 0]", 0.5f), {"[1, 0, 0], [1, 0, 0], [1, 0, 0]", 1.f}}) {
    Flag(fmt::format("{{type: Toggle.ParticleSystemColor, _target: ., _values: [[0, 0, 0], {{mode: Gradient, "
                     "gradient: [{}]}}]}}",
                     keys),
         "ParticleSystem: {start_color: {mode: RandomColor, gradient: [[0, 0, 0], [0, 0, 0]]}}")
        .DoTransition(true, tracker);
    Step(5);
    const StartColor& color = object->GetComponent<ParticleSystem>()->start_color;
    EXPECT_EQ(color.mode, StartColor::Mode::Gradient);
    EXPECT_NEAR(color.gradient.Evaluate(0.5f).r, red, 1e-4);
  }
}

TEST_F(StateToggleTest, CommandsTweensAndTintsOnlyItsOwnMaterial) {
  Flag(R"({type: Toggle.RunTweenAction, _target: ., _values: [StopAndResetToStart, StopAndResetToEnd]},
          {type: Toggle.MaterialProperty, _target: {spriteRenderer: ., propertyName: _Color},
           _values: [[1, 1, 1], [1, 0, 0]]})",
       R"(SpriteRenderer: {material: {alpha: 1}},
          TweenComponent: {_timeline: {_elements: [{_element: {type: Tween.LocalPositionX, _target: ., _end: 5}}]}})");
  // Taken before the toggle acts, this keeps hold of the original material, which must stay white
  // while the renderer gets a tinted one of its own.
  const MaterialPtr shared = object->GetComponent<Renderer>()->material;
  object->GetComponent<Toggles>()->flag.SetInstant(true);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(object->GetComponent<Renderer>()->material->color, (Color{1, 0, 0}));
  EXPECT_EQ(shared->color, Color::White());
}

TEST_F(StateToggleTest, AMissingValueIsFoundByValidationAndFilledByTheAuthoringHook) {
  // A bool toggle needs two values. The single 2 belongs to false, so validation reports the state
  // labelled Yes and setting true reads past the end.
  StateToggleBool& toggle = Flag("{type: Toggle.LocalScale, _target: ., _values: [2]}");
  ASSERT_EQ(toggle.Validate().size(), 1u);
  EXPECT_THAT(toggle.Validate()[0]->AsString(), testing::EndsWith("Yes"));
  EXPECT_THROW(toggle.SetInstant(true), std::out_of_range);
  // Answering true for one label acts as pressing that button. The hook adds the missing value and
  // also shows the false state, hence the scale of 2.
  toggle.BeforeDraw([](const std::string& label) { return label == "Test: No"; });
  EXPECT_EQ(object->LocalScale(), Vec3(2));
  EXPECT_TRUE(toggle.Validate().empty());
}

TEST_F(StateToggleTest, TheAuthoringHookFitsTheValuesToTheStatesAndKeepsThoseThatStay) {
  using StateToggleElement::StateLabel;
  using Entries = std::vector<std::pair<float, std::string>>;
  const StateLabel zero{"Zero", 0}, one{"One", 1}, two{"Two", 2};
  const std::tuple<const char*, std::vector<StateLabel>, Entries> cases[] = {
      {"[]", {zero, two}, {{0, "Zero"}, {0, ""}, {0, "Two"}}},
      {"[1, 2, 3, 4]", {one, zero}, {{1, "Zero"}, {2, "One"}}},
      {"[1, 2, 3]", {zero, two}, {{1, "Zero"}, {2, "???"}, {3, "Two"}}},
  };
  for (const auto& [values, states, expected] : cases) {
    const auto element =
        ParseYaml(fmt::format("{{type: Toggle.AnchoredPositionX, _values: {}}}", values), "element")
            .As<std::shared_ptr<StateToggleElement::IElementBase>>();
    element->SetValuesCount(states);
    Entries entries;
    for (const auto& entry : dynamic_cast<StateToggleElement::ElementBase<float>&>(*element)._values)
      entries.emplace_back(entry.value, entry.DisplayName);
    EXPECT_EQ(entries, expected) << values;
  }
}

TEST_F(StateToggleTest, ValidationFindsAMisspeltParameterOrProperty) {
  // The graph is registered before the clone is made, because its Animator refers to it by name.
  Resources::AddDocument("animation/counter", "{parameters: {Count: 0}, states: {Idle: {}}}");
  const StateToggleBool& toggle = Flag(R"(
      {type: Toggle.AnimatorParameterInt, _target: {animator: ., parameterName: Count}, _values: [0, 1]},
      {type: Toggle.AnimatorParameterInt, _target: {animator: ., parameterName: Typo}, _values: [0, 1]},
      {type: Toggle.MaterialProperty, _target: {spriteRenderer: ., propertyName: _Color}, _values: ["#000000", "#FFFFFF"]},
      {type: Toggle.MaterialProperty, _target: {spriteRenderer: ., propertyName: _Typo}, _values: ["#000000", "#FFFFFF"]})",
                                       "SpriteRenderer: {}, Animator: {graph: counter}");
  const CustomErrors errors = toggle.Validate();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0]->AsString(), testing::HasSubstr("element 1"));
  EXPECT_THAT(errors[1]->AsString(), testing::HasSubstr("element 3"));
}

TEST_F(StateToggleTest, AuthoredStatesAreFoundByTheirFirstVariant) {
  object = Make(R"({children: {A: {}}, Toggles: {word: {_variants: [a, b, a]},
                    thing: {_variants: [{_isSome: true, _value: A}, {_isSome: false}]}}})");
  const Toggles& toggles = *object->GetComponent<Toggles>();
  EXPECT_EQ(toggles.word.SerializedIndex("a"), 0);
  EXPECT_EQ(toggles.word.SerializedIndex("c"), -1);
  const auto things = toggles.thing.values();
  EXPECT_EQ(toggles.thing.DisplayName(things[0]) + toggles.thing.DisplayName(things[1]), "Anone");
  EXPECT_EQ(toggles.thing.SerializedIndex(things[1]), 1);
  // A filled option whose object is destroyed now matches the empty one, so the search for none
  // stops at index 0 instead of 1.
  DestroyImmediate(object->Find("A"));
  EXPECT_EQ(toggles.thing.DisplayName(things[0]), "null");
  EXPECT_EQ(toggles.thing.SerializedIndex(things[1]), 0);
}

}  // namespace
}  // namespace library
