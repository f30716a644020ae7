/*
 * Puts casts, bandages, clips and drips on a patient, seats people on scanners and chairs, and
 * checks what is shown, heard and healed. The fixture places one patient for each test; Lay puts a
 * treatment beside him, and OnFeet also mounts it on the trigger that fits its type. Many tests
 * then take things off, or destroy them, in an awkward order, because shoes, limbs and machines
 * must return to their former state whichever part goes first.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/props/clinic/dentist/dentist_chair.h"
#include "game/props/clinic/kits/cases.h"
#include "game/props/clinic/liquids/drips.h"
#include "game/props/clinic/liquids/glasses.h"
#include "game/props/clinic/scanner/resonance.h"
#include "game/props/clinic/tethered/monitored_mounts.h"
#include "game/props/clinic/treatments/casts.h"
#include "game/props/clinic/treatments/medicines.h"
#include "game/props/everyday/salon/shoes.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/tweens/display_tweens.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

class TreatmentsTest : public tests::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    patient = Put("people/doctor_kofi", {22, -4})->GetComponent<Character>();
  }

  template <class T>
  static Handle<T> Lay(std::string_view name, std::string_view keys = "") {
    // Searches below the placed object as well, so T may be a component on one of its parts.
    return Put(name, {25, -4}, keys)->GetComponentInChildren<T>();
  }
  template <class T>
  Handle<T> OnFeet(std::string_view name, std::string_view keys = "") {
    const Handle<T> mount = Lay<T>(name, keys);
    // The trigger follows from the mount's own type, so callers name just the template.
    TriggerFor(*mount).PutOn(*mount);
    return mount;
  }
  /// Each leg takes its cast at its ankle; the shoes go on the feet together.
  CharacterTrigger& TriggerFor(const MountRefactor& mount) const {
    // Anything that is not a leg cast falls through to the shoe trigger, so an arm or head
    // dressing must not be worn through OnFeet.
    const char* path = mount.m_Type == MountType::LeftLeg    ? rig::kLeftAnkle
                       : mount.m_Type == MountType::RightLeg ? rig::kRightAnkle
                                                             : "ShoeTrigger";
    return *patient->Owner().Find(path)->GetComponent<CharacterTrigger>();
  }
  Handle<ShoeMount> WearShoes() {
    // Builds a bare pair of shoes with two empty children, enough to see which side is hidden.
    return OnFeet<ShoeMount>(
        "base/wearable",
        "ShoeMount: {replaces: MountRefactor, m_Type: Shoes}, children: {Left: {}, Right: {}}");
  }

  Handle<Character> patient;
};

TEST_F(TreatmentsTest, ALegCastHidesOnlyTheShoeThatIsWornUnderIt) {
  const auto shoes = WearShoes();
  const auto cast = OnFeet<LegCastMount>("treatments/leg_cast");
  EXPECT_FALSE(shoes->m_LeftShoe->IsActiveSelf());
  EXPECT_TRUE(shoes->m_RightShoe->IsActiveSelf());
  LetGo(cast->Owner());
  EXPECT_TRUE(shoes->m_LeftShoe->IsActiveSelf());

  // Now the shoes come off while the cast is still on. That must show the left shoe again, and a
  // cast put on afterwards must not hide any part of a pair that is no longer worn.
  OnFeet<LegCastMount>("treatments/leg_cast");
  LetGo(shoes->Owner());
  OnFeet<LegCastMount>("treatments/right_leg_cast");
  EXPECT_TRUE(shoes->m_LeftShoe->IsActiveSelf());
  EXPECT_TRUE(shoes->m_RightShoe->IsActiveSelf());
}

TEST_F(TreatmentsTest, ALegCastPutsItsFootOnTheFootOfItsTriggerAtTheSizeOfTheCast) {
  const auto cast = Lay<LegCastMount>("treatments/right_leg_cast");
  const Thing foot = cast->Owner().Find("Cast_Leg_R2");
  TriggerFor(*cast).PutOn(*cast);
  EXPECT_EQ(foot->Parent(), patient->Owner().Find(std::string(rig::kRightAnkle) + "/Leg3"));
  EXPECT_THAT(foot->LocalPosition(), tests::IsNear(cast->m_FootPosition));
  EXPECT_THAT(foot->LocalEuler(), tests::IsNear(Vec3()));
  // The foot hangs under the patient's leg here, so its local scale has to make up for the scale
  // of its new parents.
  EXPECT_THAT(foot->WorldScale(), tests::IsNear(cast->Owner().WorldScale(), 1e-3f));
  LetGo(cast->Owner());
  EXPECT_EQ(foot->Parent(), &cast->Owner());
  // Back under the cast, the foot must lose that correction, or it would change size with every
  // wearing.
  EXPECT_THAT(foot->LocalScale(), tests::IsNear(Vec3(1)));

  // Without a foot under its trigger, the cast is worn and says so.
  Destroy(patient->Owner().Find(std::string(rig::kLeftAnkle) + "/Leg3"));
  // Lets the destruction take effect before the next cast looks for the foot.
  Step();
  const auto other = OnFeet<LegCastMount>("treatments/leg_cast");
  EXPECT_TRUE(other->m_IsMounted);
  // With nowhere to go, the foot stays under its own cast.
  EXPECT_TRUE(other->Owner().Find("Cast_Leg_R2"));
  EXPECT_THAT(log.Lines(), testing::Contains(testing::AllOf(testing::HasSubstr("No LegTransform!"),
                                                            testing::HasSubstr("LeftLeg3 1/Ankle"))));
}

// Only the body cast keeps a shoe hidden: one who wears no top gets the shoe back with the rest.
TEST_F(TreatmentsTest, ALegCastTakenOffSomeoneWithoutATopShowsTheShoeAgain) {
  const auto shoes = WearShoes();
  // Taking a leg cast off has to cope with a null top when it decides about the shoe.
  patient->m_UpperPart = nullptr;
  LetGo(OnFeet<LegCastMount>("treatments/right_leg_cast")->Owner());
  EXPECT_TRUE(shoes->m_RightShoe->IsActiveSelf());
}

TEST_F(TreatmentsTest, ShoesStayHiddenUntilTheBodyCastComesOff) {
  const auto shoes = WearShoes();
  const auto body_cast = Lay<CastClothesSnapper>("treatments/body_cast", "name: CastBody");
  body_cast->ApplyClothes(patient);
  // The leg cast comes off while the body cast is still worn, so the right shoe must wait for the
  // body cast.
  LetGo(OnFeet<LegCastMount>("treatments/right_leg_cast")->Owner());
  EXPECT_FALSE(shoes->m_RightShoe->IsActiveSelf());

  patient->RemoveUpper();
  EXPECT_TRUE(shoes->m_RightShoe->IsActiveSelf());
  // After removal, the five parts of the cast must be together under Parts, ready for the next
  // patient.
  EXPECT_EQ(body_cast->Owner().Find("Parts")->ChildCount(), 5);
}

TEST_F(TreatmentsTest, TheBodyCastHealsEveryLimbAndNothingElse) {
  using enum ConditionType;
  const auto body_cast = Lay<CastClothesSnapper>("treatments/body_cast", "name: CastBody");
  for (const auto& [condition, heals] : {std::pair{BrokenArm, true},
                                         {BrokenArmRight, true},
                                         {BrokenLeg, true},
                                         {BrokenLegRight, true},
                                         {Flu, false},
                                         {BrokenHead, false},
                                         {TeethAche, false}}) {
    patient->m_SickMode()->m_SickType = condition;
    patient->m_SickMode()->ApplyCondition(condition, true);
    body_cast->ApplyClothes(patient);
    EXPECT_EQ(patient->IsSick(), !heals) << static_cast<int>(condition);
    // The cast comes off after each round so that the next one puts it on anew. A condition that
    // was not healed, such as Flu, is simply overwritten by the next.
    patient->RemoveUpper();
  }
}

// The healing stages what the child sees: one snap at once, the sparkles and the chime at 0.3 s, the smile at
// 0.8 s. A dressing that smiled and snapped of its own would come before all that.
TEST_F(TreatmentsTest, ADressingThatHealsLeavesTheShowToTheHealing) {
  using enum ConditionType;
  using testing::ElementsAre, testing::HasSubstr;
  for (const auto& [dressing, condition, trigger] :
       {std::tuple{"treatments/arm_bandage", BrokenArm, rig::kLeftHand},
        {"treatments/right_arm_bandage", BrokenArmRight, rig::kRightHand},
        {"treatments/head_bandage", BrokenHead, rig::kHead},
        {"treatments/leg_cast", BrokenLeg, rig::kLeftAnkle},
        {"treatments/right_leg_cast", BrokenLegRight, rig::kRightAnkle}}) {
    SCOPED_TRACE(dressing);
    // A new patient for each dressing, so that no smile or delayed sound from the round before
    // reaches this one.
    Character& sick = *Put("people/doctor_kofi", {24, -4})->GetComponent<Character>();
    sick.m_SickMode()->m_SickType = condition;
    sick.m_SickMode()->ApplyCondition(condition, true);
    tests::SoundLog sounds;
    // The trigger comes from the table because TriggerFor does not know arms and heads.
    sick.Owner().Find(trigger)->GetComponent<CharacterTrigger>()->PutOn(*Lay<MountRefactor>(dressing));
    EXPECT_FALSE(sick.IsSick());
    // Exactly one snap: a second one from the dressing itself would fail this check.
    EXPECT_THAT(sounds.Take(), ElementsAre(HasSubstr("custom/snap")));
    EXPECT_EQ(sick.m_CurrentEmotion, ExpressionType::Neutral);
    Advance(0.32f);
    EXPECT_THAT(sounds.Take(), ElementsAre(HasSubstr("custom/bling")));
    EXPECT_EQ(sick.m_CurrentEmotion, ExpressionType::Neutral);
    // The smile starts at 0.8 s, and a face shows 0.3 s after it is asked for.
    Advance(0.72f);
    // 0.32 + 0.72 = 1.04 s have passed, just short of the 0.8 + 0.3 = 1.1 s at which the smile
    // shows; the next 0.1 s goes beyond it.
    EXPECT_EQ(sick.m_CurrentEmotion, ExpressionType::Neutral);
    Advance(0.1f);
    EXPECT_EQ(sick.m_CurrentEmotion, ExpressionType::Smile);
    Destroy(sick.Owner());
  }
}

TEST_F(TreatmentsTest, XRaySeatsOutliveAPatientWhoHasLeft) {
  const auto table = Lay<XRaySnapper>("x_ray/machine");
  const auto chair = Lay<DentistChairSnapper>("dentist/chair");
  // The dentist's chair is handled as an XRaySnapper too, so both seats go through the same steps.
  for (const Handle<XRaySnapper>& seat : {table, Handle<XRaySnapper>(chair)}) {
    seat->SimulateSnap(*patient->GetComponent<Snapper>());
    Advance(1);
    ASSERT_TRUE(seat->m_Bones->IsActiveSelf());
    LetGo(patient->Owner());
    EXPECT_FALSE(seat->m_Bones->IsActiveSelf());
  }
  Destroy(patient->Owner());
  Advance(0.1f);
  const auto tilt = chair->GetComponentInChildren<DentistChairRotate>();
  const float before = tilt->m_Value;
  // The chair has held a patient who no longer exists; tilting it must still work and raise its
  // value.
  tilt->ActionStay({});
  EXPECT_GT(tilt->m_Value, before);
}

TEST_F(TreatmentsTest, APersonWithoutAConditionIsWellOnEveryMachine) {
  // Removes the whole component, so the machines have no condition to ask for, rather than one
  // that is healed.
  const Thing visitor = Put("people/doctor_kofi", {30, -4}, "SickMode: remove");
  Snapper& lying = *visitor->GetComponent<Snapper>();
  const auto table = Lay<XRaySnapper>("x_ray/machine");
  table->SimulateSnap(lying);
  Advance(1);
  ASSERT_TRUE(table->m_Bones->IsActiveSelf());
  // The bone picture must fall back to the healthy leg when there is no condition to choose
  // another.
  EXPECT_EQ(table->m_RightLeg.at(1)->Child(0).GetComponent<SpriteRenderer>()->GetSprite(),
            table->m_HealthyLeg);
  LetGo(*visitor);

  const Thing scanner = Put("scanner/resonance", {25, -2.4f});
  const auto lever = scanner->GetComponentInChildren<ResonanceChairHorizontal>();
  lever->m_Value = 1;
  scanner->GetComponentInChildren<ResonanceBedSnapper>()->SimulateSnap(lying);
  Advance(1);
  scanner->GetComponentInChildren<ResonanceButton>()->ActionDown({});
  // The scan runs on someone without a SickMode, and he must still count as well afterwards.
  lever->ActionStay({});
  EXPECT_FALSE(visitor->GetComponent<Character>()->IsSick());
}

TEST_F(TreatmentsTest, APackThatOpensInAHandFreesIt) {
  const auto pack = Lay<OpenablePack>("treatments/pill_pack");
  patient->m_RightTrigger->PutOn(*pack->GetComponent<MountRefactor>());
  pack->Explode();
  // A hand that kept pointing at the opened pack would still count as full.
  EXPECT_FALSE(patient->m_RightTrigger->m_MountedObject);
}

TEST_F(TreatmentsTest, ThePulseFollowsTheSpeedWithHalvesToTheEven) {
  const auto clip = Lay<HeartBeatClip>("treatments/pulse_monitor");
  const auto pulse = clip->m_NumbersTween->GetComponent<TweenTextNumber>();
  // Ties go to the even step: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would turn 2.5
  // into 3. The numbers follow from the step as 74 + 14 * step and 77 + 15 * step, so step 2 gives
  // 102 and 107.
  for (const auto& [speed, step, from, to] :
       {std::tuple{0.f, 0, 74, 77}, {2.5f, 2, 102, 107}, {3.5f, 4, 130, 137}}) {
    clip->BeatFor(speed);
    EXPECT_EQ(Vec2(pulse->from, pulse->to), Vec2(from, to));
    EXPECT_EQ(clip->m_HeartAudio->Clip(), clip->m_HeartSounds[step]);
  }
}

TEST_F(TreatmentsTest, AClipWithoutATreadmillBeatsWithItsMonitorsOwnSound) {
  const auto clip = Lay<HeartBeatClip>("treatments/pulse_monitor");
  const auto pulse = clip->m_NumbersTween->GetComponent<TweenTextNumber>();
  const AudioClipPtr own = clip->m_HeartSounds[3];
  clip->m_HeartAudio->SetClip(own);
  // No step of BeatFor gives 60, as its lowest start is 74, so a 60 that survives shows that the
  // clip did not set a pulse of its own.
  pulse->from = 60;
  patient->m_RightTrigger->PutOn(*clip);
  Step();
  EXPECT_TRUE(clip->m_IsMounted);
  EXPECT_EQ(clip->m_HeartAudio->Clip(), own);
  EXPECT_TRUE(clip->m_HeartAudio->IsPlaying());
  EXPECT_EQ(pulse->from, 60);
}

TEST_F(TreatmentsTest, AShockLeavesThePoseAlone) {
  patient->SetAnimatorState("Sit", true);
  // Carry keeps the paddles held against the patient, and the shock lasts until Release.
  Carry(Put("treatments/emergency_cart", {25, -4})->Find("Paddles"), {22.2f, -3});
  // The parameter name is looked up as text, so its spelling has to stay as it is in the animator.
  EXPECT_TRUE(patient->m_Animator->GetBool("ElectrickShock"));
  Release();
  EXPECT_FALSE(patient->m_Animator->GetBool("ElectrickShock"));
  EXPECT_EQ(patient->m_AnimationStateName, "Sit");
}

TEST_F(TreatmentsTest, TheDripBaresTheArmAndOutlivesItsBag) {
  const auto needle = Lay<DripMount>("treatments/drip_stand");
  const auto bag = Lay<BloodBag>("liquids/blood_bag");
  // The bag is hung before the needle goes in, so the transfer has blood to run from the start.
  needle->GetComponent<BloodTransfer>()->m_BagHolder->SimulateSnap(*bag);
  ASSERT_TRUE(patient->m_ArmLeftSprite2->IsActiveSelf());
  patient->m_LeftTrigger->PutOn(*needle);
  Advance(1);
  EXPECT_FALSE(patient->m_ArmLeftSprite2->IsActiveSelf());
  EXPECT_TRUE(needle->GetComponent<AudioSource>()->IsPlaying());

  // The bag disappears while the needle is still in the arm. The sound must stop by itself, and
  // taking the needle out afterwards must still bring the sleeve sprite back.
  Destroy(bag->Owner());
  Advance(0.1f);
  EXPECT_FALSE(needle->GetComponent<AudioSource>()->IsPlaying());
  LetGo(needle->Owner());
  EXPECT_TRUE(patient->m_ArmLeftSprite2->IsActiveSelf());
}

TEST_F(TreatmentsTest, AnOfferFromAHandThatHasGoneDoesNotLockTheKit) {
  const auto kit = Lay<MedKit>("treatments/first_aid_kit");
  // Leaves an offer with an empty callback registered under the patient; the tap must open the kit
  // all the same.
  kit->AddEvent(ActionType::Up, patient->Owner(), {kit, [] {}}, 1);
  Tap({25, -3.5f});
  EXPECT_TRUE(kit->m_Open);
}

TEST_F(TreatmentsTest, AJugForgetsAGlassThatIsTakenAway) {
  const auto jug = Lay<FillWaterToGlass>("liquids/juice_jug");
  const auto glass = Lay<FillWaterToGlass>("liquids/juice_glass");
  Advance(0.1f);
  // Both were laid at the same spot, so the jug finds the glass without any drag.
  ASSERT_EQ(jug->m_Glass, glass);
  // Moves the glass eight units away without a release, so the jug has to notice the distance by
  // itself.
  glass->SetPosition({33, -4, 0});
  Advance(0.1f);
  EXPECT_FALSE(jug->m_Entered);
}

}  // namespace
}  // namespace game
