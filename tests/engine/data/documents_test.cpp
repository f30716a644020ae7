/*
 * Checks how documents become typed values and nodes and turn back into text or bytes, with
 * malformed input ending in a ContentError. A last test, apart from these, covers events whose
 * listeners change the list.
 */
#include <gmock/gmock.h>

#include "engine/data/describe.h"
#include "engine/data/event.h"
#include "engine/data/json.h"
#include "engine/data/packed_node.h"
#include "engine/data/yaml.h"

namespace engine {
namespace {

struct Catalogue {
  DECLARE_TYPE(Catalogue);
  std::string name = "none";
  std::vector<int> counts;
  std::optional<bool> open;
};

DEFINE_TYPE(Catalogue) {
  FIELD(name);
  FIELD(counts);
  FIELD(open);
}

TEST(Json, RoundTripsAndTellsTextsFromNumbers) {
  const std::string text = R"({"name":"12","counts":[1,2],"open":true})";
  EXPECT_EQ(ToJson(FromJson<Catalogue>(text)), text);
  EXPECT_EQ(ToJson(std::string("é"), {.ascii_only = true}), R"("\u00e9")");
}

TEST(Json, OnlyTheLenientReaderPassesOverUnknownMembers) {
  const char* text = R"({"name": null, "extra": 1})";
  // A null leaves the field at its default.
  EXPECT_EQ(FromJson<Catalogue>(text).name, "none");
  EXPECT_THROW(FromJson<Catalogue>(text, Strictness::Strict), ContentError);
}

TEST(Json, RefusesGarbage) {
  // In turn: cut short, empty, a number beyond int, a number for a list, and nesting so deep that
  // the reader must give up before the stack runs out.
  for (const std::string& text : {std::string("{"), std::string(""), std::string(R"({"counts": [1e99]})"),
                                  std::string(R"({"counts": 3})"), std::string(100000, '[')}) {
    EXPECT_THROW(FromJson<Catalogue>(text), ContentError) << text.substr(0, 20);
  }
}

TEST(PackedNode, KeepsOrderKindsAndLines) {
  const Node parsed = ParseYaml("z: [1, '2', ~]\n\na: {b: true}", "some.yaml");
  const std::string bytes = PackNode(parsed);
  const Node unpacked = UnpackNode(bytes);
  EXPECT_EQ(WriteJson(unpacked), R"({"z":[1,"2",null],"a":{"b":true}})");
  EXPECT_THAT([&] { unpacked.At("a").Fail("why"); },
              testing::ThrowsMessage<ContentError>("some.yaml:3: why"));
  EXPECT_THROW(UnpackNode(bytes.substr(0, bytes.size() - 1)), ContentError);
}

TEST(Event, ListenersMayChangeTheListWhileItFires) {
  Event<int> event;
  std::string heard;
  ListenerId second{};
  event.Add([&](int) {
    heard += "a";
    event.Remove(second);
    event.Add([&](int) { heard += "c"; });
  });
  second = event.Add([&](int) { heard += "b"; });
  // The first round hears only "a": the second listener is removed before its turn and the new one
  // waits. The next round hears "a" and the one "c" added before it.
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, "aac");
}

}  // namespace
}  // namespace engine
