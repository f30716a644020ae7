/*
 * Plays small animation graphs and clips, written as YAML, on a root object with an arm and a
 * hand, then compares the resulting pose with values worked out by hand. Build registers the
 * document and makes the object, the test sets parameters and advances the engine in frames of
 * 0.02 seconds, and ArmShift reads how far the arm has left its rest. The Dial component on the
 * root receives animated fields and events, so that these can be checked in the same way.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/data/resources.h"
#include "engine/data/yaml.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Dial : Component {
  DECLARE_TYPE(Dial, Component);
  // Appending keeps both the order and the number of the events.
  void Tick(const std::string& sound) { heard += sound; }
  void OnAnimationMove() override { ++poses; }

  Color glow;
  std::string label = "rest";
  std::string heard;
  int poses = 0;
};

DEFINE_TYPE(Dial) {
  FIELD(glow);
  FIELD(label);
  OPERATION(Tick);
}

class Animation : public tests::SceneTest {
 protected:
  void Build(std::string_view document, std::string_view player = "Animator: {graph: test}") {
    Resources::AddDocument("animation/test", document);
    // The arm rests at 10 and not at 0, so that a track that moves it from its rest differs from
    // one that sets its position. Doubled braces come out of fmt as single ones.
    root = Make(fmt::format("{{{}, Dial: , children: {{Arm: {{position: [10, 0], children: {{Hand: }}}}}}}}",
                            player));
    animator = root->GetComponent<Animator>();
    dial = root->GetComponent<Dial>();
  }
  float ArmShift() const { return root->Find("Arm")->LocalPosition().x - 10; }

  Handle<SceneObject> root;
  Handle<Animator> animator;
  Handle<Dial> dial;
};

TEST(Curves, SmoothOnesPassThroughTheirKeysWithoutOvershooting) {
  // A steep rise followed by a nearly flat stretch is where a careless smoothing shoots past the
  // key at 1.
  Curve curve{{{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, -1}}};
  curve.Smooth();
  // The keys lie between -1 and 1, so a larger value is an overshoot. The times also run past both
  // ends of the curve.
  for (float time = -1; time < 3; time += 0.01f) EXPECT_LE(std::abs(curve.Evaluate(time)), 1.00001f) << time;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
  EXPECT_FLOAT_EQ(Curve::Identity().Evaluate(0.3f), 0.3f);
}

TEST_F(Animation, AClipDrivesPosesFieldsAndEventsRoundAfterRound) {
  Build(R"(
    states:
      Only:
        length: 1
        loop: true
        tracks:
          Arm: {move.x: {0: 0, 0.5: 2, linear: true}}
          Hand: {active: {0: true, 0.2: false}}
          .: {Dial.glow: {0: "#000000", 1: "#FF0000", linear: true}, Dial.label: {0: a, 0.5: b}}
        events: [{at: 0, call: Tick, argument: x}, {at: 0.5, call: Tick, argument: y}]
  )");
  // This is 0.8 into the second round. The arm's last key is 2 at 0.5, and in a loop the track
  // runs back to its first key by the clip's end: 2 * (1 - 0.8) / 0.5 = 0.8. The label does not
  // blend and holds its latest key.
  Advance(1.8f);
  EXPECT_NEAR(ArmShift(), 0.8f, 1e-3f);
  EXPECT_NEAR(dial->glow.r, 0.8f, 1e-3f);
  EXPECT_FALSE(root->Find("Arm/Hand")->IsActiveSelf());
  EXPECT_EQ(dial->label, "b");
  EXPECT_EQ(dial->heard, "xyxy");
  // 1.8 seconds at 50 frames a second, one call for each.
  EXPECT_EQ(dial->poses, 90);
}

TEST_F(Animation, TriggersAndExitTimesLeadThroughTheStates) {
  Build(R"(
    parameters: {Go: trigger}
    fade: 0
    states:
      Idle: {transitions: [{to: Back, when: Go}]}
      Back:
        speed: -1
        tracks: {Arm: {move.x: {0: 0, 1: 1, linear: true}}}
        events: [{at: 0, call: Tick, argument: end}]
        transitions: [{to: Idle, fade: 0.2}]
  )");
  animator->SetTrigger("Go");
  Advance(0.2f);
  // At speed -1 the state starts from its end, so 0.2 seconds in, the arm is at 1 - 0.2.
  EXPECT_NEAR(ArmShift(), 0.8f, 1e-3f);
  // Taking the transition uses the trigger up.
  EXPECT_FALSE(animator->GetBool("Go"));
  Advance(0.9f);
  // The clip ran out after one second, which is the exit time of a transition that names no
  // condition. The fade of 0.2 is now halfway, and until it ends the old state counts as the
  // current one.
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentState(), "Back");
  Advance(0.2f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // Played backwards, the event at 0 comes last, and once.
  EXPECT_EQ(dial->heard, "end");
}

// A layer that has found no way out of its state looks again only once something could have changed.
TEST_F(Animation, ALayerAtRestStillAnswersItsParametersExitTimesAndJumps) {
  Build(R"(
    parameters: {Open: false, Wide: false}
    fade: 0
    states:
      Shut: {transitions: [{to: Ajar, when: Open, after: 2}]}
      Ajar: {tracks: {Arm: {move.x: 1}}}
      Wide: {when: Wide, tracks: {Arm: {move.x: 2}}}
  )");
  Advance(3);
  EXPECT_EQ(animator->CurrentState(), "Shut");
  animator->SetBool("Open", true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "Ajar") << "the exit time has passed long ago";

  Advance(0.5f);
  // Starts the state's time again from zero while Open stays true. No parameter changes from here
  // on, so the layer has to wake by itself at two seconds.
  animator->Play("Shut");
  Advance(1.9f);
  EXPECT_EQ(animator->CurrentState(), "Shut");
  Advance(0.2f);
  EXPECT_EQ(animator->CurrentState(), "Ajar") << "the exit time comes round with nothing else changed";

  Advance(1);
  // A condition on the state itself lets it be entered without a transition leading there from
  // Ajar.
  animator->SetBool("Wide", true);
  Step();
  EXPECT_EQ(ArmShift(), 2);
}

TEST_F(Animation, ALayerAtRestSeesATriggerUsedUpByAnotherAndAReset) {
  Build(R"(
    parameters: {Open: true, Go: trigger}
    layers:
      - fade: 0
        states:
          Shut:
          Opened: {when: Open and not Go, tracks: {Arm: {move.x: 1}}}
      - states:
          Idle: {transitions: [{to: Jumped, when: Go}]}
          Jumped:
  )");
  animator->SetTrigger("Go");
  // In the first frame the upper layer still sees Go and stays shut, then the lower one uses it
  // up. The second frame must notice that, although no code has set a parameter.
  Step(2);
  EXPECT_EQ(ArmShift(), 1);

  animator->SetBool("Open", false);
  Step(2);
  root->SetActive(false);
  // Deactivation puts Open back to its default of true, which has to wake the layer too.
  root->SetActive(true);
  Step();
  EXPECT_EQ(ArmShift(), 1);
}

constexpr const char* kPoses = R"(
  parameters: {Sit: false, Index: 0}
  fade: 0.2
  states:
    Stand:
    Sit: {when: Sit, tracks: {Arm: {move.x: 1}, .: {Dial.label: sitting}}}
    Wave: {when: Index > 1 and not Sit, tracks: {Arm: {move.x: 3}}}
)";

TEST_F(Animation, AStateHoldsWhileItsConditionDoesAndThenLetsGo) {
  Build(kPoses);
  Step();
  animator->SetBool("Sit", true);
  animator->SetInteger("Index", 2);
  Advance(0.1f);
  // Half of the 0.2 second fade from 0 to 1.
  EXPECT_NEAR(ArmShift(), 0.5f, 1e-3f);
  animator->SetBool("Sit", false);
  Advance(0.1f);
  // The new fade starts from the pose in which the first was interrupted: halfway from 0.5 to 3 is
  // 1.75.
  EXPECT_NEAR(ArmShift(), 1.75f, 1e-3f);
  animator->SetInteger("Index", 0);
  Advance(0.3f);
  EXPECT_EQ(ArmShift(), 0);
  EXPECT_EQ(dial->label, "rest");

  // With no track on the arm any more, a position set by code must survive the next frame.
  root->Find("Arm")->SetLocalPosition({15, 0, 0});
  Step();
  EXPECT_EQ(ArmShift(), 5);
}

TEST_F(Animation, DisablingFreezesAndDeactivatingResetsEvenThen) {
  Build(kPoses);
  animator->SetBool("Sit", true);
  Step();
  animator->SetEnabled(false);
  // Cloned while the arm is at 11, one off its rest.
  const auto clone = Instantiate(*root);
  root->SetActive(false);
  root->SetActive(true);
  Step();
  // The disabled animator leaves the pose alone, yet its parameters have gone back to their
  // defaults.
  EXPECT_EQ(ArmShift(), 1);
  EXPECT_FALSE(animator->GetBool("Sit"));

  root = clone;
  clone->GetComponent<Animator>()->SetEnabled(true);
  Step();
  EXPECT_EQ(ArmShift(), 0) << "a clone made in a pose still knows its rest";
}

TEST_F(Animation, BlendsAndLayersMixByWeight) {
  Build(R"(
    parameters: {X: 0.5, Y: 0}
    layers:
      - states:
          Lean:
            blend: [X, Y]
            clips: [{at: [0, 0]}, {at: [1, 0], tracks: {Arm: {move.x: 4}}}, {at: [0, 1], tracks: {Arm: {move.x: -4}}}]
      - {weight: 0.5, states: {Over: {tracks: {Arm: {move.x: 10}}}}}
      - {additive: true, states: {Add: {tracks: {Arm: {move.x: 1}}}}}
      - {mask: [Hand], states: {Masked: {tracks: {Arm: {move.x: 99}, Hand: {turn: 30}}}}}
  )");
  Step();
  // The blend is halfway between 0 and 4, giving 2. The second layer pulls that halfway to 10,
  // giving 6, and the additive one adds 1. The masked layer reaches the hand but not the arm, so
  // its 99 does not count.
  EXPECT_NEAR(ArmShift(), 7, 1e-3f);
  EXPECT_EQ(root->Find("Arm/Hand")->LocalEuler().z, 30);
  animator->SetLayerWeight(1, 0);
  animator->SetFloat("X", 0);
  animator->SetFloat("Y", 3);
  Step();
  // Y = 3 lies outside the blend's points and counts as the nearest, -4. The additive layer still
  // adds 1.
  EXPECT_NEAR(ArmShift(), -3, 1e-3f);
}

TEST_F(Animation, CodeCanScrubAStateAndAParameterCanDriveItsSpeed) {
  Build(
      "{parameters: {Rate: 0}, states: {Height: {speed: Rate, tracks: {Arm: {move.x: {0: 0, 2: 4, linear: "
      "true}}}}}}");
  // The last argument is a share of the length: 0.25 of 2 seconds is 0.5, where the arm is at 1.
  // With Rate at 0 it stays there.
  animator->PlayAt("Height", 0, 0.25f);
  Step(3);
  EXPECT_NEAR(ArmShift(), 1, 1e-4f);
  animator->SetFloat("Rate", -1);
  Advance(0.1f);
  // 0.1 seconds backwards leads to 0.4, and 0.4 * 2 = 0.8.
  EXPECT_NEAR(ArmShift(), 0.8f, 1e-4f);
}

TEST_F(Animation, APlainClipEndsOnItsLastPose) {
  Build("tracks: {Arm: {move.x: {0: 0, 0.25: 2}}}", "ClipPlayer: {clip: test}");
  Advance(0.5f);
  EXPECT_FALSE(root->GetComponent<ClipPlayer>()->IsPlaying());
  EXPECT_EQ(ArmShift(), 2);
}

TEST_F(Animation, ClipsAddedInAnyOrderEachDriveTheirOwnTracks) {
  Build("tracks: {Arm: {move.x: 1}}", "ClipPlayer: {clip: test}");
  const auto player = root->GetComponent<ClipPlayer>();
  std::vector<ClipPtr> clips;
  for (int i = 0; i < 4; ++i) {
    // Every other clip has one more track, so a clip using the tracks of another would show in the
    // arm.
    const std::string hand = i % 2 ? "Hand: {turn: 5}, " : "";
    const Node document =
        ParseYaml(fmt::format("{{tracks: {{{}Arm: {{move.x: {}}}}}}}", hand, 10 + i), "test");
    clips.push_back(AnimationClip::Read(document, fmt::format("clip{}", i)));
  }
  for (const int i : {2, 0, 3, 1}) player->AddClip(clips[i], clips[i]->name);
  for (const int i : {0, 1, 2, 3}) {
    player->Play(clips[i]->name);
    Step();
    EXPECT_EQ(ArmShift(), 10 + i);
  }
  // Without a name, the component's own clip plays.
  player->Play();
  Step();
  EXPECT_EQ(ArmShift(), 1);
}

TEST_F(Animation, UnknownNamesAreErrors) {
  for (const auto& [state, reason] :
       {std::pair("{tracks: {Leg: {turn: 1}}}", ":1: there is no 'Leg'"),
        {"{tracks: {.: {Dial.size: 1}}}", ":1: 'Object' has no 'Dial.size'"},
        {"{events: [{at: 0, call: Tock}]}", ":1: 'Object' has no operation Tock"}}) {
    // Each round registers another document under the same name, and so begins with a reset app.
    ResetAppWide();
    Build(fmt::format("states: {{A: {}}}", state));
    animator->SetBool("Typo", true);
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(reason), HasSubstr("no parameter 'Typo'")));
  }
}

TEST_F(Animation, APositionLeadsToOnePlaceFromAnyRestAndBlendsWithMoves) {
  Build(R"(
layers:
  - states: {Below: {tracks: {Arm: {move.x: 2}}}}
  - states: {Above: {tracks: {Arm: {position.x: 4}}}}
)");
  Engine::Step();
  // The position 4 is absolute: 4 - 10 = -6, whatever the layer below has moved.
  EXPECT_FLOAT_EQ(ArmShift(), -6);
  animator->SetLayerWeight(1, 0.5f);
  Engine::Step();
  // Halfway between 12 from the lower layer and 4 from the upper is 8, two short of the rest.
  EXPECT_FLOAT_EQ(ArmShift(), -2);
}

TEST_F(Animation, AFileOfStatesBringsItsOwnParametersAndMayReachASibling) {
  Resources::AddDocument(
      "animation/extras/reach",
      "{parameters: {Reach: true}, Reaching: {when: Reach, tracks: {../Tail: {move.x: 3}}}}");
  Resources::AddDocument("animation/test", "{states: {Idle: {}}, states_from: extras}");
  const auto dog = Make("children: {Head: {Animator: {graph: test}}, Tail: {}}");
  Engine::Step();
  // The path starts at Head, which holds the animator, and leads up to its parent and down again.
  // The state is entered thanks to the default of Reach in its own file.
  EXPECT_FLOAT_EQ(dog->Find("Tail")->LocalPosition().x, 3);
}

}  // namespace
}  // namespace engine
