/*
 * Tries out the salon's clothes rail, garments, shoes, jewellery and dryers on freshly placed
 * people, and the spawning of gifts on floors. Most tests bring an object into an unusual state,
 * such as a missing hair style or a target already forgotten, and then check that letting go or
 * finishing still restores everything. Some use pointer helpers such as Drag and Carry, while
 * others call the components directly.
 */
#include "game/props/everyday/salon/clothes_rail.h"
#include "game/props/everyday/salon/hair.h"
#include "game/props/everyday/salon/hair_dryer.h"
#include "game/props/everyday/salon/jewelery.h"
#include "game/props/everyday/salon/shoes.h"
#include "game/props/everyday/salon/sprays.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/gifts/xmas_gifts_event.h"
#include "game/world/holders/snapper_holder.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SalonTest : public tests::WorldTest {
 protected:
  // Each call places another person, so two calls give two independent characters.
  static Character& Person(Vec2 at) { return *Put("people/teen_lou", at)->GetComponent<Character>(); }
};

TEST_F(SalonTest, HangersPushEachOtherAndLeaveRoomAtBothEnds) {
  ClothesHolderLine& rail = *Put("salon/everyday_rail", {22, 2})->GetComponent<ClothesHolderLine>();
  const Vec3 start = rail.m_HolderStart->Position(), end = rail.m_HolderEnd->Position();
  const auto factor = [&](int i) { return rail.GetPointFactor(start, end, rail.m_Holders[i]->Position()); };
  const auto slide = [&](int i, Vec3 to) {
    // Stands in for a pointer drag: the rail is told which hanger is being moved, the hanger is
    // put at its target, and the rail then arranges the whole row.
    rail.m_CurrentlyDragging = rail.m_Holders[i];
    rail.m_Holders[i]->SetPosition(to);
    rail.CalcOtherClothes();
  };
  slide(7, end);
  // Factor 1 is the end of the rail. Hanger 7 was dragged there but rests at 1 - 0.05 * 7 = 0.65,
  // since the seven others need 0.05 each between it and the end.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(factor(i), 1 - 0.05f * i, 1e-4) << i;
  slide(1, start);
  EXPECT_NEAR(factor(0), 1, 1e-4);
  // The other way round, hanger 1 stops at 0.05 * 7 = 0.35 and hanger 7 at 0.05, while hanger 0 is
  // not in the way and stays at 1.
  for (int i = 1; i < 8; ++i) EXPECT_NEAR(factor(i), 0.05f * (8 - i), 1e-4) << i;
}

TEST_F(SalonTest, AGarmentForgetsTheOtherPersonThatItTouched) {
  Character &left = Person({22, -4}), &right = Person({23.5f, -4});
  const Thing hoodie = Put("clothes/hoodie", {33, -4}, "name: Hoodie");
  Drag(hoodie, {22.75f, -3});
  // The hoodie is dropped halfway between the two, at 22.75 between 22 and 23.5, so either may end
  // up wearing it.
  Character& wearer = left.m_UpperPart ? left : right;
  ASSERT_EQ(wearer.m_UpperPart, hoodie);
  wearer.RemoveUpper();
  Advance(0.5f);
  hoodie->SetPosition({20, -4, -20});
  // This drop is away from both people. A garment that still remembered the one it had merely
  // touched would be put on here.
  Drag(hoodie, {25.5f, 1});
  EXPECT_FALSE(left.m_UpperPart || right.m_UpperPart);
}

TEST_F(SalonTest, APairThatComesOffShowsBothShoes) {
  ShoeTrigger& feet = *Person({22, -4}).GetComponentInChildren<ShoeTrigger>();
  ShoeMount& pair = *Put("salon/trainers", {33, -4})->GetComponent<ShoeMount>();
  feet.PutOn(pair);
  // Hides one shoe while the pair is worn, so that taking it off has something to restore.
  pair.m_LeftShoe->SetActive(false);
  LetGo(pair.Owner());
  EXPECT_TRUE(pair.m_LeftShoe->IsActiveInHierarchy());
  EXPECT_FALSE(feet.m_CurrentShoe);
}

TEST_F(SalonTest, ANecklaceHungOnItsStandFromTheStartSnapsIntoPlace) {
  tests::SoundLog sounds;
  const Thing bust =
      Put("{template: salon/bust, position: [24, -0.95], children: {Neck: {children: {Pearls: {template: "
          "salon/pearls, "
          "JeweleryMountOnly: {m_CurrentMount: ..}}}}}}");
  // No frame is stepped here, so the necklace must be mounted by the time Put returns.
  EXPECT_TRUE(bust->Find("Neck/Pearls")->GetComponent<JeweleryMountOnly>()->m_IsMounted);
  EXPECT_TRUE(bust->Find("Neck")->GetComponent<SnapperHolder>()->m_HoldingObject);
  EXPECT_THAT(sounds.Take(), Contains(HasSubstr("custom/snap")));
}

TEST_F(SalonTest, HairThatHasNoAfroIsKept) {
  Character& guest = Person({22, -4});
  // Both afro styles are removed, which leaves the dryer nothing to change the hair into.
  for (const char* style : {"Afro", "AfroPuffs"}) DestroyImmediate(HairOf(guest).Find(style));
  const Thing dryer = Put("salon/hood_dryer", {33, -4.5f});
  dryer->GetComponent<ChairDryer>()->SimulateSnap(guest.Owner());
  const Thing hood = dryer->Find("Hood");
  const Vec3 raised = hood->Position();
  Tap(Vec2(raised) + Vec2(0, 0.9f));
  Advance(1);
  EXPECT_LT(hood->Position().y, raised.y);
  Advance(2);
  // The hood is down after one second and must be back at exactly its starting height after three.
  EXPECT_FLOAT_EQ(hood->Position().y, raised.y);
  EXPECT_TRUE(HairOf(guest).Find("Style")->IsActiveSelf());
}

TEST_F(SalonTest, TheHandDryerLetsGoOfSomeoneWhomItsLoopHasJustForgotten) {
  const Thing head = Person({23, -4}).Owner().Find(rig::kHead);
  const Thing dryer = Put("salon/hand_dryer", {33, -3});
  Carry(dryer, Vec2(head->Position()) + Vec2(-2, 1));
  Advance(0.1f);
  ASSERT_FALSE(head->Find("Eyes/EyesOpen")->IsActiveSelf());
  const HairDryerMovable& tool = *dryer->GetComponent<HairDryerMovable>();
  // Waits, with the dryer still held, until it drops its target by itself. Release then comes at a
  // moment when m_LastTarget no longer says whose eyes to open.
  for (int frame = 0; frame < 100 && tool.m_LastTarget; ++frame) Step();
  ASSERT_FALSE(tool.m_LastTarget);
  Release();
  Advance(0.1f);
  EXPECT_TRUE(head->Find("Eyes/EyesOpen")->IsActiveSelf());
}

using GiftsTest = tests::WorldTest;

TEST_F(GiftsTest, EachFloorGetsItsShareOnceWhileTheSupplyLasts) {
  EXPECT_FALSE(App::Instance()->xmasInit());
  const Thing data = Put(R"(
    template: gifts/event
    XmasGiftsEvent: {_gifts: ["@gifts/box", "@gifts/box", "@gifts/box", "@gifts/box", "@gifts/box", "@gifts/box"]})");
  std::vector<int> floors;
  XmasGiftsEvent::Init event(*data->GetComponent<XmasGiftsEvent>(), *CameraControl().m_Camera,
                             CameraControl().m_FloorObjects,
                             [&](SceneObject&, Vec3, int floor) { floors.push_back(floor); });
  // Nothing falls on a floor that has been left again, and nothing is lost by that.
  event.FloorChanged(1);
  Advance(1.1f);
  for (int floor = 0; floor < 4; ++floor) FloorObject(floor).SetActive(true);
  event.SpawnInitialGifts(2);
  // The repeated call must not double the gifts.
  event.SpawnInitialGifts(2);
  Advance(0.9f);
  EXPECT_TRUE(floors.empty());
  for (const int floor : {2, 0, 0, 7, 1, 3}) {
    event.FloorChanged(floor);
    Advance(0.2f);
  }
  Advance(1);
  // The six gifts run out on the way: floor 2 gets three, floor 0 gets two although it is entered
  // twice, and floor 1 gets the last one. Floor 3 comes too late, and nothing falls on floor 7,
  // which is not among the floors woken above.
  EXPECT_EQ(floors, (std::vector{2, 2, 2, 0, 0, 1}));
}

}  // namespace
}  // namespace game
