/*
 * Builds tweens from scene text and checks where they move things. Playing() and Slide() write the
 * text, Load() turns it into a live clone, and X() reads the outcome as a local x position.
 * Slide() runs linearly from 2 to 12 in one second unless told otherwise, so a share s of the way
 * reads as 2 + 10 * s. Later tests build step sequences with TimelineComponent instead, and the
 * last one calls lerp() without a scene.
 */
#include "library/tween/authored/nested_timeline.h"
#include "library/tween/authored/serialized_callbacks.h"
#include "library/tween/sequences/tweener_step.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using tests::IsNear;
using Action = TweenComponent::Action;

constexpr const char* kSkipped = "Element in animation is invalid. Skipping broken element. Parent=";

/// A tween component whose elements start at `start`.
std::string Playing(const std::vector<std::string>& elements, float start = 0,
                    std::string_view settings = "") {
  std::string list;
  for (const std::string& element : elements)
    list += fmt::format("{{_startsAt: {}, _element: {}}}, ", start, element);
  // Doubled braces are literal ones for fmt. The settings land beside _timeline, on the component
  // itself and not on an element.
  return fmt::format("TweenComponent: {{_timeline: {{_elements: [{}]}}, {}}}", list, settings);
}

std::string Slide(std::string_view settings = "") {
  return fmt::format("{{type: Tween.LocalPositionX, _target: ., _start: 2, _end: 12, {}}}", settings);
}

class AuthoredTweenTest : public tests::SceneTest {
 protected:
  /// A clone, so that references have to be carried over.
  TweenComponent& Load(const std::string& yaml) {
    const auto original = Make("{name: Root, active: false, " + yaml + "}");
    object = Instantiate(*original);
    // The expected errors end in the name of the object, so the clone has to carry it.
    object->SetName("Root");
    object->SetActive(true);
    return *object->GetComponentInChildren<TweenComponent>();
  }
  float X(std::string_view child = "") const {
    return (child.empty() ? object : object->Find(child))->LocalPosition().x;
  }

  Handle<SceneObject> object;
};

TEST_F(AuthoredTweenTest, EasesAreNamedOrHaveSettings) {
  // Half a second of a two-second slide is a quarter of the way. QuadOut makes that 1 - 0.75 *
  // 0.75 = 0.4375, so x is 6.375; the falling curve makes it 1 - 0.25 = 0.75, so x is 9.5.
  const std::pair<std::string, float> cases[] = {
      {"Linear", 0.25f},
      {"QuadOut", 0.4375f},
      {"BounceInOut", Eases::bounceInOut(0.25f)},
      {"{type: ComplexEase_Shake}", 0.25f * std::sin(1.25f)},
      {"{type: ComplexEase_AnimationCurve, _curve: {0: 1, 1: 0, linear: true}}", 0.75f},
      {"{_isComplex: true, _complex: {type: ComplexEase_Punch, _vibrato: 2}}", 0.9375f},
  };
  for (const auto& [ease, share] : cases) {
    Load(Playing({Slide("_duration: 2, _ease: " + ease)})).timeline()->applyStateAt(0.5f);
    EXPECT_NEAR(X(), 2 + 10 * share, 1e-4) << ease;
  }
  EXPECT_THAT([] { toEase(static_cast<SimpleSerializedEase>(13)); },
              testing::ThrowsMessage<std::exception>("Unknown ease 13!"));
}

TEST_F(AuthoredTweenTest, EveryKindLoadsAndPlays) {
  int kinds = 0;
  for (const std::string& name : RegisteredTypeNames()) {
    if (!name.starts_with("Tween.") || name == "Tween.TweenManager") continue;
    ++kinds;
    const auto fields = fmt::format("_target: {}{}", name == "Tween.MaterialColor" ? "{}" : ".",
                                    name.find("Between") == name.npos ? "" : ", _start: ., _end: .");
    // The object carries the components that the kinds act on, since `.` points back at it. No
    // positions are checked: a kind has to load with a length of 1 and accept a move.
    TweenComponent& tween =
        Load("RectTransform: {}, Image: {}, CanvasGroup: {}, SpriteRenderer: {}, AudioSource: {}, " +
             Playing({fmt::format("{{type: {}, {}}}", name, fields)}));
    EXPECT_EQ(tween.timeline()->duration(), 1) << name;
    tween.timeline()->setTimePassed(0.5f);
  }
  // Registering another type with the prefix changes this count.
  EXPECT_EQ(kinds, 40);
}

TEST_F(AuthoredTweenTest, BetweenTargetsFollowsThemAndSurvivesAFlatParent) {
  TweenComponent& tween =
      Load("scale: 3, children: {A: {}, B: {scale: 3}, Flat: {scale: [0, 2], children: {C: {scale: 7}}}}, " +
           Playing({"{type: Tween.PositionBetweenTargetsXY, _target: Flat, _start: A, _end: B}",
                    "{type: Tween.ScaleBetweenTargets, _target: C, _start: A, _end: B}",
                    "{type: Tween.ScaleBetweenTargets, _target: ., _start: ., _end: .}"}));
  tween.timeline()->setTimePassed(0.25f);
  object->Find("B")->SetLocalPosition({4, 0, 9});
  tween.timeline()->setTimePassed(0.5f);
  // Halfway to the place B was moved to after the first move, so the ends are read afresh. z stays
  // 0 because the XY kind leaves it alone, though B is at 9.
  EXPECT_THAT(object->Find("Flat")->LocalPosition(), IsNear(Vec3(2, 0, 0)));
  // A has a world scale of 3 and B of 9, so halfway is 6. The world scales of Flat are 0, 6 and 3:
  // y becomes 6 / 6 = 1, z becomes 6 / 3 = 2, and x keeps its 7, as there is no dividing by 0.
  EXPECT_THAT(object->Find("Flat/C")->LocalScale(), IsNear(Vec3(7, 1, 2)));
}

TEST_F(AuthoredTweenTest, BrokenElementsAreReportedAndSkipped) {
  // The first five of the six elements lack something: the element itself, a target, the complex
  // ease, an end, and particle systems. The last one alone sets the length of 0.5.
  TweenComponent& tween =
      Load(Playing({"null", "{type: Tween.LocalScale}", Slide("_ease: {_isComplex: true}"),
                    "{type: Tween.PositionBetweenTargets, _target: ., _start: .}",
                    "{type: ParticleSystemPlay}", Slide("_duration: 0.5")}));
  EXPECT_EQ(tween.Validate().size(), 5u);
  EXPECT_EQ(tween.timeline()->duration(), 0.5f);
  EXPECT_EQ(log.TakeErrors(), std::vector(5, kSkipped + std::string("Root")));
}

TEST_F(AuthoredTweenTest, ElementsOfNoLengthJumpEitherWay) {
  const auto timeline =
      Load("children: {Inner: {" + Playing({Slide()}) + "}}, " +
           Playing({Slide("_duration: 0"),
                    "{type: Tween.TweenManager, _target: Inner, _customDuration: true, _duration: 0}"},
                   1))
          .timeline();
  // Both elements sit at 1 and take no time, so reaching 1 puts them at their end, and going back
  // to 0 at their start.
  timeline->setTimePassed(1);
  EXPECT_EQ(std::pair(X(), X("Inner")), std::pair(12.f, 12.f));
  timeline->setTimePassed(0);
  EXPECT_EQ(std::pair(X(), X("Inner")), std::pair(2.f, 2.f));
  timeline->applyAtEnd();
  EXPECT_EQ(std::pair(X(), X("Inner")), std::pair(12.f, 12.f));
}

TEST_F(AuthoredTweenTest, ANestedTimelineIsScaledOrReversed) {
  // At 0.25 s, double speed is 0.5 of the slide, so x is 7; stretched to 2.5 s it is 0.1, so x is
  // 3; reversed it is 0.75, so x is 9.5.
  for (const auto& [settings, x] : {std::pair("_timeScale: 2", 7.f),
                                    {"_customDuration: true, _duration: 2.5", 3.f},
                                    {"_reversed: true", 9.5f}}) {
    Load("children: {Inner: {" + Playing({Slide()}) + "}}, " +
         Playing({fmt::format("{{type: Tween.TweenManager, _target: Inner, {}}}", settings)}))
        .timeline()
        ->setTimePassed(0.25f);
    EXPECT_FLOAT_EQ(X("Inner"), x) << settings;
  }
}

TEST_F(AuthoredTweenTest, TimelinesThatNestEachOtherLoseTheWayBack) {
  const auto nest = [](std::string_view target) {
    return Playing(
        {fmt::format("{{type: Tween.TweenManager, _target: {}, _customDuration: true}}", target), Slide()});
  };
  // Root plays Inner and Inner plays Root. The element of Inner that points back is dropped, while
  // the slide beside it still reaches 12.
  Load("children: {Inner: {" + nest("..") + "}}, " + nest("Inner")).timeline()->setTimePassedToEnd();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(kSkipped + std::string("Inner")));
  EXPECT_EQ(X("Inner"), 12);
}

TEST_F(AuthoredTweenTest, CallbacksActInTheirOwnDirection) {
  TweenComponent& tween =
      Load("children: {Lamp: {}, Puff: {ParticleSystem: {play_on_activation: false}}, Other: {" +
           Playing({Slide()}) + "}}, " +
           Playing({"{type: EnableSceneObjectCallback, _sceneObject: Lamp, _invokeOn: Backward}",
                    "{type: ParticleSystemPlay, _particleSystems: [Puff]}",
                    "{type: ParticleSystemStop, _particleSystems: [Puff], _invokeOn: Backward}",
                    "{type: TweenManagerCallback, _manager: Other, _action: StopAndResetToEnd}"},
                   0.1f));
  const auto state = [&] {
    return std::tuple(object->Find("Lamp")->IsActiveSelf(),
                      object->GetComponentInChildren<ParticleSystem>()->IsPlaying(), X("Other"));
  };
  tween.run(Action::ApplyMaxDurationState);
  // Applying the end state fires no callbacks: Puff is silent and Other has not moved.
  EXPECT_EQ(state(), std::tuple(true, false, 0.f));
  tween.run(Action::PlayForwards);
  Advance(0.2f);
  // Passing 0.1 forwards starts Puff and sends Other to its end. The two Backward elements do
  // nothing yet.
  EXPECT_EQ(state(), std::tuple(true, true, 12.f));
  tween.run(Action::StopAndResetToStart);
  // On the way back Lamp goes off and Puff stops. Other keeps its 12, as its callback is not
  // undone.
  EXPECT_EQ(state(), std::tuple(false, false, 12.f));
}

TEST_F(AuthoredTweenTest, PlaysWhileActiveAndEndsWithItsComponentAwakeOrNot) {
  TweenComponent& tween =
      Load(Playing({Slide()}, 0, "_autoPlayMode: OnActivated, _looping: {_times: 0, _mode: YoYo}"));
  // YoYo turns round at 1 s, so 1.5 s is halfway back: 12 - 5 = 7. The 0.2 s spent inactive add
  // nothing.
  Advance(1.5f);
  object->SetActive(false);
  Advance(0.2f);
  EXPECT_NEAR(X(), 7, 1e-3);
  object->SetActive(true);
  EXPECT_EQ(X(), 2);

  const auto asleep = Make("{active: false, " + Playing({Slide()}) + "}");
  // Shared pointers keep the managers alive after their components, so they can still be asked.
  // The second one plays although its object was never activated.
  const TweenManagerPtr managers[] = {
      tween.manager().shared_from_this(),
      asleep->GetComponent<TweenComponent>()->manager().play().shared_from_this()};
  DestroyImmediate(object);
  DestroyImmediate(asleep);
  Step();
  EXPECT_FALSE(managers[0]->isPlaying() || managers[1]->isPlaying());
}

struct FadeStep : SerializedPlainTweener<float, CanvasGroup> {
  DECLARE_TYPE(FadeStep, SerializedPlainTweener);
  FadeStep()
      : SerializedPlainTweener(TweenOps::float_, SerializedTweenerOps::Add::float_,
                               SerializedTweenerOps::Extract::canvasGroupAlpha,
                               TweenMutatorsU::canvasGroupAlpha, 0) {}
};
DEFINE_TYPE(FadeStep) {}

TEST_F(AuthoredTweenTest, ASequencePlacesEachStepByTheOneBefore) {
  // A runs from 0 to 1. B starts 0.5 after A does and takes 2, so it ends at 2.5, where Hide
  // follows.
  object = Make(R"(
    TimelineComponent:
      _timeline:
        _elements: [{_element: A}, {_element: B, _at: WithLastElement, _timeOffset: 0.5}, {_element: Hide}]
    children:
      A: {CanvasGroup: {alpha: 5}, FadeStep: {_end: 1, _targets: [.]}}
      B:
        CanvasGroup: {}
        Ease_AnimationCurve: {_curve: 0.5}
        FadeStep: {_mode: Absolute, _end: 8, _duration: 2, _targets: [.], _ease: {_isComplex: true, _complex: .}}
      Hide: {Callback_SerializedEvent: {_onEvent: [{target: A, call: SetActive, argument: false}]}})");
  const auto timeline = object->GetComponent<TimelineComponent>()->timeline().timeline();
  EXPECT_EQ(timeline->duration(), 2.5f);
  timeline->setTimePassed(2.4f);
  // A adds its end to the alpha it had, 5 + 1 = 6, without a clamp to 1.
  EXPECT_EQ(object->Find("A")->GetComponent<CanvasGroup>()->alpha, 6);
  // The curve of B stays at 0.5, so alpha rests at 8 * 0.5 = 4 even near the end.
  EXPECT_EQ(object->Find("B")->GetComponent<CanvasGroup>()->alpha, 4);
  EXPECT_TRUE(object->Find("A")->IsActiveSelf());
  timeline->setTimePassedToEnd();
  EXPECT_FALSE(object->Find("A")->IsActiveSelf());
  // A is inactive by now, so the search has to include inactive objects to find its step first.
  EXPECT_EQ(object->GetComponentInChildren<FadeStep>(Inactive::Include)->ToString(),
            "current + (0 to 1) over 1s with Linear on 1 targets");
}

TEST_F(AuthoredTweenTest, ASequenceThatRefersToItselfIsCutOff) {
  object = Make(
      "{TimelineComponent: {_timeline: {_elements: [{_element: .}]}}, TimelineReference: {_timeline: .}}");
  EXPECT_EQ(object->GetComponent<TimelineComponent>()->timeline().timeline()->duration(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cyclical timeline building was detected."));
  // Invalidating has to come to an end too, although the two components refer to each other.
  object->GetComponent<TimelineComponent>()->invalidate();
}

struct CountTweener : SerializedTweenerInt<SceneObject> {
  CountTweener() { _end = -10; }
  int get() const override { return 0; }
  void set(int) const override {}
};

struct ShareTweener : SerializedTweenerPercentage<SceneObject> {
  ShareTweener() { _end = Percentage(0.5f); }
  Percentage get() const override { return {}; }
  void set(Percentage) const override {}
};

TEST(SerializedTweener, WholeNumbersAreCutTowardsZeroAndNothingIsClamped) {
  // -10 * 0.39 is -3.9, cut to -3 where flooring would give -4. In the next line a time of 3 goes
  // past the end: 0.5 * 3 = 1.5.
  EXPECT_EQ(CountTweener().lerp(0.39f), -3);
  EXPECT_EQ(ShareTweener().lerp(3), Percentage(1.5f));
}

}  // namespace
}  // namespace library
