/*
 * These tests write templates as YAML, expand them into objects and check fields, references,
 * variants, copies and the wording of faults. Toy, Robot and Square are described types that exist
 * only here, and the fixture's bear template uses every kind of field that Toy describes. Probe,
 * from the shared header, records what happens to the objects in a diary.
 */
#include "engine/data/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/templates.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Null is also YAML's word for no value, so a field set to it shows that the enumerator's name is
// read.
enum class Mood { Calm, Giddy, Null };

struct Shape : Described {
  virtual float Area() const = 0;
};

// Reached through a Shape pointer and chosen in a document by its type entry, so it tests records
// of a derived type that hold references themselves.
struct Square : Shape {
  DECLARE_TYPE(Square);
  float Area() const override { return side * side; }
  float side = 1;
  Handle<SceneObject> anchor;
};

struct Toy : Component {
  DECLARE_TYPE(Toy, Component);
  // Keeps what partner was when OnCreate ran, which shows that references are already resolved by
  // then.
  void OnCreate() override { partner_at_creation = partner; }

  Mood mood = Mood::Calm;
  // Documents write this as size, without the underscore.
  float size_ = 1;
  Handle<Component> partner;
  Handle<SceneObject> spare;
  std::vector<std::shared_ptr<Shape>> shapes;
  Event<> squeezed;
  // Left out of the described fields, so no document can set it and only OnCreate fills it.
  Handle<Component> partner_at_creation;
};

struct Robot : Toy {
  DECLARE_TYPE(Robot, Toy);
};

DEFINE_TYPE(Square) {
  FIELD(side);
  FIELD(anchor);
}

DEFINE_TYPE(Toy) {
  FIELD(mood);
  FIELD(size_);
  FIELD(partner);
  FIELD(spare);
  FIELD(shapes);
  FIELD(squeezed);
}

DEFINE_TYPE(Robot) {}

class Authoring : public tests::SceneTest {
 protected:
  void SetUp() override {
    // The ball names the bear before that template exists, and the bear names the ball in turn. A
    // reference to a template must therefore not expand it on the spot.
    AddTemplate("toys/ball", "Toy: {spare: '@toys/bear'}");
    AddTemplate("toys/bear", R"(
      Toy:
        size: 2
        partner: Nose
        spare: "@toys/ball"
        shapes: [{type: Square, side: 3, anchor: Head}]
        squeezed: [{target: Nose, call: Note, argument: Squeak}, {target: Head, call: SetActive, argument: false}]
      children:
        Head: {children: {Nose: {Probe: }}}
        Hat:
    )");
  }
};

TEST_F(Authoring, AVariantStatesOnlyItsDifferences) {
  // Robot takes the place of Toy and keeps its values, such as size 2. The #2 only tells apart two
  // children that are both called Arm: the second goes before Head and the first to the end, which
  // gives Arm, Head, Arm.
  AddTemplate("robot", R"(
    template: toys/bear
    Robot: {replaces: Toy, mood: Null}
    Probe: {before: Robot}
    children: {Head/Nose: {scale: 2}, Hat: remove, Arm: , Arm#2: {before: Head}}
  )");
  const auto robot = Make("{template: robot, Robot: {partner: '.:Probe'}}");
  const auto toy = robot->GetComponent<Toy>();
  EXPECT_TRUE(toy.As<Robot>());
  EXPECT_EQ(toy->size_, 2);
  EXPECT_EQ(toy->mood, Mood::Null);
  // The Probe was put before the Robot, so it is component 0, and the partner stated at the
  // outermost level was in place before OnCreate.
  EXPECT_EQ(toy->partner_at_creation, &robot->ComponentAt(0));
  EXPECT_EQ(robot->Find("Head/Nose")->LocalScale(), Vec3(2));
  EXPECT_FALSE(robot->Find("Hat"));
  EXPECT_EQ(robot->Child(0).Name() + robot->Child(1).Name() + robot->Child(2).Name(), "ArmHeadArm");
  // The variant scaled its own Nose, and the template that it derives from keeps scale 1.
  EXPECT_EQ(Templates::Get("toys/bear").Find("Head/Nose")->LocalScale(), Vec3(1));
}

TEST_F(Authoring, EachPlacedTemplateRefersToItsOwnParts) {
  // Both bears have a Nose, and the template's own reference must find the one in its own copy.
  // A/Hat is written in the room and so is looked up from the room, which lets B point into A.
  const auto room =
      Make("children: {A: {template: toys/bear}, B: {template: toys/bear, Toy: {spare: A/Hat}}}");
  const auto toy = room->Find("B")->GetComponent<Toy>();
  EXPECT_EQ(toy->partner->Owner().Path(), "Object/B/Head/Nose");
  EXPECT_EQ(toy->spare, room->Find("A/Hat"));
}

/// A template read from a file is expanded once a load, for its uses and its variants there, and goes with
/// the load: the next reads the file again. A supplied document stays as it was given.
TEST_F(Authoring, ATemplateFileIsLetGoOnceExpandedAndItsExpansionWithTheLoad) {
  const TemporaryFolder content;
  Resources::Mount(content.Path());
  Files::Write(content.Path() / "templates/lamp.yaml", "Toy: {size: 3}\nchildren: {Bulb: }");
  Files::Write(content.Path() / "templates/desk.yaml",
               "children: {Left: {template: lamp}, Right: {template: lamp, Toy: {size: 4}}}");
  const auto desk = Make("{template: desk}");
  // The desk has been made, so its lamps keep the 3 of the first reading, and the 7 shows up from
  // the next load on.
  Files::Write(content.Path() / "templates/lamp.yaml", "Toy: {size: 7}");

  EXPECT_EQ(desk->Find("Left")->GetComponent<Toy>()->size_, 3);
  EXPECT_EQ(desk->Find("Right")->GetComponent<Toy>()->size_, 4);
  EXPECT_TRUE(desk->Find("Right/Bulb"));
  EXPECT_EQ(Resources::Document("templates/lamp").At("Toy").At("size").Scalar(), "7");
  EXPECT_EQ(Make("{template: lamp}")->GetComponent<Toy>()->size_, 7);
  EXPECT_FALSE(Templates::Get("lamp").Find("Bulb"));
  Make("{template: toys/bear}");
  // This document came from AddTemplate and has no file to be read from again, so it must outlast
  // its use.
  EXPECT_EQ(Resources::Document("templates/toys/bear").At("Toy").At("size").Scalar(), "2");
}

/// What is made once is built from the template's description, so that no template of it sleeps on; a
/// template built already is copied.
TEST_F(Authoring, AnObjectMadeOnceLeavesNoTemplateAsleep) {
  const TemporaryFolder content;
  Resources::Mount(content.Path());
  Files::Write(content.Path() / "templates/lamp.yaml", "Toy: {size: 3}");
  const auto first = Templates::MakeOnce("lamp", {});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "lamp");
  EXPECT_TRUE(first->IsActiveInHierarchy());
  EXPECT_EQ(first->GetComponent<Toy>()->size_, 3);

  Files::Write(content.Path() / "templates/lamp.yaml", "Toy: {size: 7}");
  // MakeOnce left no built template, so this reads the file anew and gets 7. It does build one,
  // which is why the 9 written next goes unseen and MakeOnce copies the 7.
  EXPECT_EQ(Templates::Get("lamp").GetComponent<Toy>()->size_, 7);
  Files::Write(content.Path() / "templates/lamp.yaml", "Toy: {size: 9}");
  EXPECT_EQ(Templates::MakeOnce("lamp", {})->GetComponent<Toy>()->size_, 7);
  EXPECT_FALSE(Templates::MakeOnce("nothing", {}));
}

TEST_F(Authoring, ACloneHasItsOwnReferencesRecordsAndBindingsButNoListeners) {
  const auto original = Instantiate(Templates::Get("toys/bear"))->GetComponent<Toy>();
  original->size_ = 5;
  // A clone that took over this listener would fail the test when its event is invoked below.
  original->squeezed.Add([] { ADD_FAILURE(); });
  // The copy is placed inside the original's own Hat, and must not contain itself: its own Hat
  // stays empty.
  const auto toy = Instantiate(*original, original->Owner().Find("Hat"));
  const SceneObject& copy = toy->Owner();

  EXPECT_EQ(copy.Path(), "bear/Hat/bear");
  EXPECT_EQ(copy.Find("Hat")->ChildCount(), 0);
  EXPECT_EQ(toy->size_, 5);
  EXPECT_EQ(toy->partner_at_creation, copy.Find("Head/Nose")->GetComponent<Probe>());
  // The ball lies outside what is copied, so the reference still leads to the same template,
  // whereas those to Nose and Head lead to the copy's parts.
  EXPECT_EQ(toy->spare, Templates::Find("toys/ball"));
  EXPECT_EQ(toy->shapes.at(0)->Area(), 9);
  EXPECT_EQ(dynamic_cast<Square&>(*toy->shapes[0]).anchor, copy.Find("Head"));

  // Empties the diary of what making the copies wrote.
  Probe::TakeDiary();
  toy->squeezed.Invoke();
  // The bindings run in their written order: Nose notes its word, then Head is switched off and
  // takes Nose along. The original's Nose stays active, so the bindings act on the copy.
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Nose.Squeak", "Nose.Deactivated"));
  EXPECT_TRUE(original->partner->IsActiveAndEnabled());
}

TEST_F(Authoring, AFaultIsRefusedWithFileLineAndReason) {
  const std::pair<const char*, const char*> faults[] = {
      {"Teddy: {}", "unknown type 'Teddy'"},
      {"Square: {}", "'Square' is not a component"},
      {"colour: red", "an object has no 'colour'"},
      {"position: [1]", "expected a list of 2 or 3 numbers"},
      {"layer: 32", "there is no layer 32"},
      {"tag: Again", "'tag' stands twice"},
      {"Toy: {sise: 1}", "Toy has no field 'sise'"},
      {"Toy: {size: big}", "'big' is not a number"},
      {"Toy: {mood: Cross}", "'Cross' is not one of: Calm, Giddy, Null"},
      {"Toy: {partner: Nobody}", "there is no object 'Nobody'"},
      {"Toy: {partner: '.:Probe'}", "'.:Probe' has no Component"},
      {"Toy: {spare: '@toys/cat'}", "there is no template '@toys/cat'"},
      {"Toy: {shapes: [{type: Toy}]}", "this is not a kind of Shape"},
      {"Toy: {squeezed: [{target: ., call: Sing}]}", "'.' has no operation Sing"},
      {"template: toys/cat", "unknown template 'toys/cat'"},
      {"children: {A: {template: faulty}}", "the template 'faulty' contains itself"},
      {"children: {A/B: {}}", "there is no child 'A'"},
      {"Robot: {replaces: Toy}", "there is no 'Toy' here"},
  };
  for (const auto& [line, reason] : faults) {
    // Each case defines the template faulty again, so what the case before left has to go first.
    ResetAppWide();
    EXPECT_THAT(
        [&] {
          // The fault stands on the second line, which the message must name. The first line also
          // makes the case with a second tag a duplicate.
          AddTemplate("faulty", fmt::format("tag: Fine\n{}", line));
          Templates::Get("faulty");
        },
        testing::ThrowsMessage<ContentError>(fmt::format("templates/faulty.yaml:2: {}", reason)));
  }
}

}  // namespace
}  // namespace engine
