/*
 * Checks contacts, rays and picks in scenes loaded from text. An Ear writes each enter, stay and
 * exit it is told of into one app-wide list; Step runs an engine frame and takes that list,
 * leaving it empty. So a contact test changes objects, steps and compares the lines, while rays
 * and picks are asked without a step. Two tests make seeded random changes and check the partners
 * that each Ear has recorded instead.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/scene/scenes.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Heard {
  std::vector<std::string> lines;
};

/// Notes its contacts, as in "A enter B".
class Ear : public Component {
 public:
  DECLARE_TYPE(Ear, Component);

  // The partner is recorded before the hook runs, since the hook may destroy or disable a collider
  // and so end this very contact.
  void OnContactEnter(Collider& other) override {
    Note("enter", other);
    touching.insert(&other);
    if (on_enter) on_enter(other);
  }
  void OnContactStay(Collider& other) override {
    Note("stay", other);
    if (on_stay) on_stay(other);
  }
  void OnContactExit(Collider& other) override {
    Note("exit", other);
    EXPECT_EQ(touching.erase(&other), 1u);
  }

  std::function<void(Collider&)> on_enter, on_stay;
  // A second enter without an exit stays visible here as a second entry, which a plain set would
  // hide. Erasing by key removes all equal entries, so the count of 1 expected on exit means that
  // exactly one enter was open.
  std::multiset<const Collider*> touching;

 private:
  void Note(const char* what, Collider& other) {
    AppWide<Heard>().lines.push_back(fmt::format("{} {} {}", Name(), what, other.Name()));
  }
};

DEFINE_TYPE(Ear) {}

class PhysicsTest : public tests::SceneTest {
 protected:
  static void Load(const std::string& children) {
    // Objects in layer 2 cannot be picked, and layers 21 and 22 make no contact with each other;
    // tests below rely on both.
    Resources::AddDocument("config/physics", "{unpickable: [2], no_contact: {21: [22]}}");
    AddScene("Test", "children: {" + children + "}");
    Scenes::LoadNow("Test", LoadMode::InPlace);
  }
  static void LoadTouchingPair() {
    // B's depth of 30 does not part the two, and its disabled Ear still hears. The step here uses
    // up the enter lines, so callers begin with a contact that is already running.
    Load(
        "A: {BoxCollider: {}, Ear: {}}, B: {position: [0.9, 0, 30], CircleCollider: {}, Ear: {enabled: "
        "false}}");
    EXPECT_THAT(Step(), ElementsAre("A enter B", "B enter A"));
  }
  static SceneObject& The(std::string_view path) { return *Scenes::FindObject(path); }
  static std::vector<std::string> TakeHeard() { return std::exchange(AppWide<Heard>().lines, {}); }
  static std::vector<std::string> Step() {
    Engine::Step();
    return TakeHeard();
  }
  static std::string NameOf(const RayHit& hit) { return hit ? hit.Owner()->Name() : "nothing"; }
};

const auto kStays = ElementsAre("A stay B", "B stay A");
const auto kExits = ElementsAre("A exit B", "B exit A");

TEST_F(PhysicsTest, AContactStaysAtRestAndThroughResizingUntilTheyPart) {
  LoadTouchingPair();
  EXPECT_THAT(Step(), kStays);
  The("A").GetComponent<BoxCollider>()->SetSize({3, 3});
  EXPECT_THAT(Step(), kStays);
  // The box now spans x from -3.5 to -0.5, clear of the circle around 0.9.
  The("A").GetComponent<BoxCollider>()->SetOffset({-2, 0});
  EXPECT_THAT(Step(), kExits);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, EveryWayOfGoingGivesAnExit) {
  // Step returns everything heard since the last one, so an exit counts whether it comes during
  // the change or in the step after it. Both sides must hear it, even when B itself is destroyed.
  // A position that is not a number ends the contact too.
  const std::function<void(SceneObject&)> ways[] = {
      [](SceneObject& b) { b.GetComponent<Collider>()->SetEnabled(false); },
      [](SceneObject& b) { b.SetActive(false); },
      [](SceneObject& b) { DestroyImmediate(b.GetComponent<Collider>()); },
      [](SceneObject& b) { DestroyImmediate(b); },
      [](SceneObject& b) {
        b.SetLocalPosition({std::nanf(""), 0, 0});
      },
  };
  for (const auto& go : ways) {
    LoadTouchingPair();
    go(The("B"));
    EXPECT_THAT(Step(), kExits) << &go - ways;
  }
}

TEST_F(PhysicsTest, ContactsFollowLayerChanges) {
  LoadTouchingPair();
  The("A").SetLayer(22);
  EXPECT_THAT(Step(), kStays);
  The("B").SetLayer(21);
  EXPECT_THAT(Step(), kExits);
  The("A").SetLayer(0);
  EXPECT_THAT(Step(), ElementsAre("A enter B", "B enter A"));
}

TEST_F(PhysicsTest, ACollidersOwnObjectIsNoContactButABoneCarriesItIntoOne) {
  Load(R"(Arm: {children: {Hand: {position: [3, 0], BoxCollider: {}, CircleCollider: {}}}},
          Bell: {position: [0, 3.8], PolygonCollider: {points: [[0.4, -0.4], [1, 0], [1, 1]]}, Ear: {}})");
  The("Hand").AddComponent<Ear>();
  EXPECT_THAT(Step(), IsEmpty());
  // The turn carries the hand from (3, 0) to (0, 3), where it meets the bell's corner at (0.4,
  // 3.4).
  The("Arm").SetLocalEuler({0, 0, 90});
  EXPECT_THAT(Step(), ElementsAre("Hand enter Bell", "Bell enter Hand"));
}

TEST_F(PhysicsTest, EntersAndExitsPairUpWhateverTheCallbacksDo) {
  Load("");
  Random::Seed(1);
  const auto somewhere = [] { return Vec3(Random::Range(0.f, 4.f), Random::Range(0.f, 4.f), 0); };
  // Does one random thing to a collider or its object; numbers above 4 change nothing. It runs
  // inside contact callbacks as well as between steps, so a contact may end while it is still
  // being announced.
  const auto meddle = [&](Collider& collider) {
    switch (Random::Range(0, 12)) {
      case 0:
        return DestroyImmediate(collider.Owner());
      case 1:
        return Destroy(collider.Owner());
      case 2:
        return collider.SetEnabled(!collider.IsEnabled());
      case 3:
        return collider.Owner().SetLayer(Random::Range(21, 23));
      case 4:
        return collider.SetPosition(somewhere());
    }
  };
  for (int frame = 0; frame < 200; ++frame) {
    const auto thing = SceneObject::Create("Thing");
    thing->SetPosition(somewhere());
    thing->AddComponent<BoxCollider>();
    // With two ears on an object, the hook of the first may remove the object before the second
    // has heard.
    for (int ears = 0; ears < 2; ++ears) {
      const auto ear = thing->AddComponent<Ear>();
      ear->on_enter = meddle;
      ear->on_stay = [&](Collider& other) {
        if (Random::Range(0, 8) == 0) meddle(other);
      };
    }
    meddle(*Random::Pick(Scenes::FindComponents<Collider>()));
    Step();
  }
  const auto ears = Scenes::FindComponents<Ear>();
  // Without enough ears left, the last loop would pass with hardly anything to check. Turning the
  // scene off must then end every contact that is still open.
  ASSERT_GT(ears.size(), 10u);
  Scenes::Home().SetActive(false);
  for (const auto& ear : ears) EXPECT_THAT(ear->touching, IsEmpty());
}

// Small moves stay within what the index keeps of each collider and large ones leave it: either way, after
// every step the contacts are exactly the pairs whose shapes touch.
TEST_F(PhysicsTest, ContactsAreThePairsThatTouchHoweverFarAndOftenThingsMove) {
  Load("");
  Random::Seed(2);
  std::vector<Handle<SceneObject>> things;
  for (int i = 0; i < 40; ++i) {
    things.push_back(SceneObject::Create(fmt::format("Thing {}", i)));
    things.back()->SetPosition({Random::Range(0.f, 8.f), Random::Range(0.f, 8.f), 0});
    if (i % 2) {
      things.back()->AddComponent<BoxCollider>()->SetSize({Random::Range(0.2f, 2.f), 0.5f});
    } else {
      things.back()->AddComponent<CircleCollider>();
    }
    things.back()->AddComponent<Ear>();
  }
  // Works out the right answer the slow way, testing one object's shape against all the others. An
  // inactive object has no partners and is nobody's partner.
  const auto expected_partners = [&](const SceneObject& own) {
    std::multiset<const Collider*> partners;
    if (!own.IsActiveInHierarchy()) return partners;
    for (const auto& other : things) {
      if (other.Get() == &own || !other->IsActiveInHierarchy()) continue;
      if (own.GetComponent<Collider>()->WorldShape().Touches(other->GetComponent<Collider>()->WorldShape()))
        partners.insert(other->GetComponent<Collider>().Get());
    }
    return partners;
  };
  for (int frame = 0; frame < 150; ++frame) {
    for (const auto& thing : things) {
      const float reach = Random::Range(0, 3) == 0 ? 2.f : 0.03f;
      switch (Random::Range(0, 4)) {
        case 0:
          thing->SetPosition(thing->Position() +
                             Vec3(Random::Range(-reach, reach), Random::Range(-reach, reach), 0));
          break;
        case 1:
          thing->SetActive(Random::Range(0, 5) > 0);
          break;
      }
    }
    Step();
    for (const auto& thing : things)
      ASSERT_EQ(thing->GetComponent<Ear>()->touching, expected_partners(*thing))
          << thing->Name() << " " << frame;
  }
}

TEST_F(PhysicsTest, RaysGiveTheNearestOfTheirLayersAsThingsStandNow) {
  // The table's negative scale mirrors its offset, so its centre is at x = 1 * -2 = -2 and its top
  // at 2 + 0.5 * 2 / 2 = 2.5. A ray from y = 10 thus meets it after 7.5. The ball is nearer but
  // not in layer 8.
  Load(R"(Floor: {layer: 8, position: [0, -0.5], BoxCollider: {size: [20, 1]}},
          Table: {layer: 8, position: [0, 2, 9], scale: [-2, 2], BoxCollider: {size: [1, 0.5], offset: [1, 0]}},
          Ball: {position: [-2, 5], CircleCollider: {}})");
  const auto down_from = [](Vec2 origin, float length = 100) {
    // The direction is three units long, yet length and distance count in world units.
    const RayHit hit = Physics::Raycast(origin, {0, -3}, length, LayerMask::Of(8));
    return fmt::format("{} {} at {},{}", NameOf(hit), hit.distance, hit.point.x, hit.point.y);
  };
  EXPECT_EQ(down_from({-2, 10}), "Table 7.5 at -2,2.5");
  EXPECT_EQ(down_from({-2, 2}), "Table 0 at -2,2");
  EXPECT_EQ(down_from({-2, 10}, 7.45f), "nothing 0 at 0,0");
  // No step follows the move, so the next ray must already see the table in its new place.
  The("Table").SetPosition({40, 2, 0});
  EXPECT_EQ(down_from({-2, 10}), "Floor 10 at -2,0");
  The("Floor").GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(down_from({-2, 10}), "nothing 0 at 0,0");
  EXPECT_EQ(The("Floor").GetComponent<Collider>()->WorldBounds().Min(), Vec3(-10, -1, 0));
}

TEST_F(PhysicsTest, PicksAndPiercingRaysGoByDepth) {
  Load(R"(Back: {position: [0, 0, 5], BoxCollider: {size: [9, 9]}},
          Front: {position: [0, 0, -5], CircleCollider: {radius: 1}},
          Middle: {position: [3, 0, 0], BoxCollider: {}},
          Glass: {layer: 2, position: [0, 0, -9], BoxCollider: {size: [99, 99]}})");
  // The lowest z wins. The glass at -9 would come first, but its layer cannot be picked.
  EXPECT_EQ(NameOf(Physics::Pick({0, 0})), "Front");
  // This point is about 1.27 from the centre of Front, outside its radius of 1 though within its
  // square bounds.
  EXPECT_EQ(NameOf(Physics::Pick({0.9f, 0.9f})), "Back");
  EXPECT_EQ(NameOf(Physics::Pick({20, 0})), "nothing");
  // The second argument is a direction: from z = -5, (3, 0, 5) passes depth 0 at x = 3, on Middle,
  // while (3, 0, 10) passes it at x = 1.5 and goes on to Back. Front lies at the starting depth
  // and is not hit.
  EXPECT_EQ(NameOf(Physics::Pierce({0, 0, -5}, {3, 0, 5})), "Middle");
  EXPECT_EQ(NameOf(Physics::Pierce({0, 0, -5}, {3, 0, 10})), "Back");
  EXPECT_EQ(NameOf(Physics::Pierce({0, 0, -5}, {0, 0, -1})), "nothing");
}

TEST_F(PhysicsTest, SolidBoxesStandApartFromFlatColliders) {
  Load(R"(Head: {position: [5, 0], rotation: 90, BoxCollider3D: {size: [4, 2, 1]}},
          Flat: {position: [2, 0], BoxCollider: {}})");
  const auto head = The("Head").GetComponent<BoxCollider3D>();
  // The quarter turn swaps the sides of 4 and 2, so the box spans x from 4 to 6 and y from -2 to
  // 2. The ray below therefore hits at a length of 4.1 but not at 3.9.
  EXPECT_TRUE(head->WorldBounds().Contains({5.9f, 1.9f, 0}));
  EXPECT_FALSE(head->WorldBounds().Contains({5, 0, 0.6f}));
  EXPECT_TRUE(Physics::Raycast3D({}, {2, 0, 0}, 4.1f) == head);
  EXPECT_FALSE(Physics::Raycast3D({}, {2, 0, 0}, 3.9f));
  // A ray that starts inside a solid box does not hit it, whereas the flat Raycast reports a
  // distance of 0.
  EXPECT_FALSE(Physics::Raycast3D({5, 0, 0}, {1, 0, 0}, 9));
  EXPECT_FALSE(Physics::Pick({5, 0}));
}

}  // namespace
}  // namespace engine
