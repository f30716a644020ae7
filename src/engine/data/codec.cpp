/*
 * Reads basic values, enumerators, references and records from nodes, and writes or copies them.
 * Malformed input ends in `Fail` on the node concerned, and the code after such a call relies on
 * it not returning. The vector, angle, scale and colour readers share `ReadNumbers`, while the
 * templates in the header hand their untyped work to the functions in `detail`.
 */
#include "engine/data/codec.h"

namespace engine {
namespace {

template <class Number>
Number ReadNumber(const Node& node) {
  // The whole text must be a number: `12px` fails, and so does `1.5` where a whole number is
  // wanted.
  const auto number = ParseNumber<Number>(node.Scalar());
  if (!number)
    node.Fail(fmt::format("'{}' is not a {}number", node.Scalar(), std::integral<Number> ? "whole " : ""));
  return *number;
}

template <class Number>
Node WriteNumber(Number number) {
  // For floating-point numbers this gives the shortest text that reads back as the same value.
  return Node::Plain(fmt::format("{}", number));
}

/// A list of `least` to `most` numbers, laid over `numbers`.
Vec4 ReadNumbers(const Node& node, size_t least, size_t most, Vec4 numbers = {}) {
  // The length is checked before anything is stored, which keeps the index below within the
  // vector. Components that a shorter list leaves out keep what `numbers` held: [2, 3] over all
  // ones gives (2, 3, 1, 1).
  if (!node.IsList() || node.Items().size() < least || node.Items().size() > most) {
    node.Fail(least == most ? fmt::format("expected a list of {} numbers", most)
                            : fmt::format("expected a list of {} or {} numbers", least, most));
  }
  int index = 0;
  for (const Node& item : node.Items()) numbers[index++] = ReadNumber<float>(item);
  return numbers;
}

Node WriteNumbers(std::initializer_list<float> numbers) {
  Node list;
  for (const float number : numbers) list.Append(WriteNumber(number));
  return list;
}

}  // namespace

#define DEFINE_NUMBER_CODEC(T)                                          \
  void Codec<T>::Read(T& value, const Node& node, const ReadContext&) { \
    value = ReadNumber<T>(node);                                        \
  }                                                                     \
  Node Codec<T>::Write(const T& value) {                                \
    return WriteNumber(value);                                          \
  }

// The type decides what is accepted: a minus sign fails for `unsigned`, and a number too large for
// its type fails rather than wrapping round.
DEFINE_NUMBER_CODEC(int)
DEFINE_NUMBER_CODEC(unsigned)
DEFINE_NUMBER_CODEC(int64_t)
DEFINE_NUMBER_CODEC(float)
DEFINE_NUMBER_CODEC(double)

void Codec<bool>::Read(bool& value, const Node& node, const ReadContext&) {
  // Any other word is an error, so a misspelt `true` does not quietly become false.
  if (!node.Is("true") && !node.Is("false")) node.Fail("expected true or false");
  value = node.Is("true");
}
Node Codec<bool>::Write(const bool& value) {
  return Node::Plain(value ? "true" : "false");
}

void Codec<std::string>::Read(std::string& text, const Node& node, const ReadContext&) {
  // A key with no value gives an empty text instead of an error.
  text = node.IsNull() ? "" : node.Scalar();
}
Node Codec<std::string>::Write(const std::string& text) {
  return Node::Text(text);
}

void Codec<Vec2>::Read(Vec2& v, const Node& node, const ReadContext&) {
  v = Vec2(ReadNumbers(node, 2, 2));
}
Node Codec<Vec2>::Write(const Vec2& v) {
  return WriteNumbers({v.x, v.y});
}

void Codec<Vec3>::Read(Vec3& v, const Node& node, const ReadContext&) {
  v = Vec3(ReadNumbers(node, 2, 3));
}
Node Codec<Vec3>::Write(const Vec3& v) {
  return WriteNumbers({v.x, v.y, v.z});
}

void Codec<Vec4>::Read(Vec4& v, const Node& node, const ReadContext&) {
  v = ReadNumbers(node, 4, 4);
}
Node Codec<Vec4>::Write(const Vec4& v) {
  return WriteNumbers({v.x, v.y, v.z, v.w});
}

void Codec<Quat>::Read(Quat& rotation, const Node& node, const ReadContext&) {
  rotation = FromEuler(ReadAngles(node));
}
Node Codec<Quat>::Write(const Quat& rotation) {
  // Goes out as a list of three angles, which is one of the two forms that `ReadAngles` takes.
  return WriteValue(ToEuler(rotation));
}

void Codec<Rect>::Read(Rect& rect, const Node& node, const ReadContext&) {
  const Vec4 v = ReadNumbers(node, 4, 4);
  rect = {v.x, v.y, v.z, v.w};
}
Node Codec<Rect>::Write(const Rect& rect) {
  return WriteNumbers({rect.x, rect.y, rect.width, rect.height});
}

void Codec<Color>::Read(Color& color, const Node& node, const ReadContext&) {
  if (node.IsList()) {
    // The ones laid underneath make a missing alpha 1, so [1, 0, 0] is an opaque red.
    const Vec4 v = ReadNumbers(node, 3, 4, Vec4(1));
    color = {v.r, v.g, v.b, v.a};
    return;
  }
  const auto parsed = node.IsScalar() ? Color::Parse(node.Scalar()) : std::nullopt;
  // In YAML an unquoted # after a space starts a comment, so the colour would be lost without its
  // quotes.
  if (!parsed) node.Fail("expected a colour such as \"#FF6F61\", in quotes");
  color = *parsed;
}
Node Codec<Color>::Write(const Color& color) {
  return Node::Text(color.ToString());
}

void Codec<LayerMask>::Read(LayerMask& mask, const Node& node, const ReadContext& context) {
  // The exception is read as a mask of its own and then inverted: `except: [0, 2]` gives a mask
  // without layers 0 and 2, and `except: all` an empty one.
  if (const Node* left_out = node.IsMap() ? node.Find("except") : nullptr) {
    Read(mask, *left_out, context);
    mask.bits = ~mask.bits;
    return;
  }
  // Starts from a new mask, so layers that the field held before do not survive the read.
  mask = node.Is("all") ? LayerMask::All() : LayerMask();
  if (node.Is("all")) return;
  for (const Node& item : node.Items()) mask.bits |= LayerMask::Of(ReadLayer(item)).bits;
}
Node Codec<LayerMask>::Write(const LayerMask& mask) {
  // An explicit list, so that a mask without layers is written as an empty list and not as null.
  Node layers = Node::List();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (mask.Contains(layer)) layers.Append(WriteNumber(layer));
  }
  return layers;
}

void Codec<Node>::Read(Node& value, const Node& node, const ReadContext&) {
  value = node;
}
Node Codec<Node>::Write(const Node& value) {
  return value;
}

Vec3 ReadAngles(const Node& node) {
  return node.IsScalar() ? Vec3(0, 0, node.As<float>()) : Vec3(ReadNumbers(node, 3, 3));
}

Vec3 ReadScale(const Node& node) {
  // A single 2 becomes (2, 2, 2), while the list [2, 3] becomes (2, 3, 1).
  return node.IsScalar() ? Vec3(node.As<float>()) : Vec3(ReadNumbers(node, 2, 3, Vec4(1)));
}

int ReadLayer(const Node& node) {
  const int layer = node.As<int>();
  if (layer < 0 || layer >= kLayerCount) node.Fail(fmt::format("there is no layer {}", layer));
  return layer;
}

namespace detail {

int ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators) {
  // YAML takes the word Null for no value at all.
  if (node.IsNull()) return ReadEnumerator(Node(Node::Kind::Plain, "Null", node.Place()), enumerators);
  // A number is taken without looking for its name, so values that `EnumName` could only write as
  // numbers can be read back.
  if (const auto number = ParseNumber<int>(node.Scalar())) return *number;
  std::vector<std::string_view> names;
  for (const Enumerator& enumerator : enumerators) {
    if (node.Is(enumerator.name)) return enumerator.value;
    // Gathered only for the message, which lists every choice when none has matched.
    names.push_back(enumerator.name);
  }
  node.Fail(fmt::format("'{}' is not one of: {}", node.Scalar(), fmt::join(names, ", ")));
}

Object* ReadReference(const Node& node, const ReadContext& context, const ObjectFilter& accepts,
                      const std::type_info& wanted) {
  // Tested before the resolver, so an empty reference can be read even in a document that cannot
  // refer to objects.
  if (node.IsNull()) return nullptr;
  if (!context.references) node.Fail("this document cannot refer to objects");
  return &context.references->Resolve(node, accepts, TypeName(wanted));
}

Node WriteReference(const Object* target) {
  return target ? Node::Text(target->ToString()) : Node();
}

Object* CopyOf(Object* original, const CloneMap& copies) {
  const auto copy = copies.find(original);
  // A target that was cloned too is replaced by its copy; one outside the cloned group stays
  // shared with the original.
  return copy == copies.end() ? original : copy->second;
}

std::shared_ptr<Described> ReadRecord(const Node& node, const ReadContext& context,
                                      const TypeInfo* default_type) {
  if (node.IsNull()) return nullptr;
  std::shared_ptr<Described> record;
  // The default class serves only if the node names no type and the class can be created. In every
  // other case the `type` key decides.
  if (!node.Find("type") && default_type && default_type->create) {
    record.reset(default_type->create());
  } else {
    record = CreateByName(node.At("type").Scalar(), node.At("type"));
  }
  // The `type` key has done its work and is not a field, so it is taken out of a copy and the
  // caller's node stays as it was.
  Node fields = node;
  fields.Erase("type");
  ReadFields(record->Reflect(), fields, context);
  return record;
}

std::shared_ptr<Described> CopyRecord(const Described& original, const CloneMap& copies) {
  // The class comes from the original's own reflection, so a record held through a base pointer is
  // copied as its full class. The clone map goes along for the references among its fields.
  std::shared_ptr<Described> copy(original.Reflect().type->create());
  CopyFields(copy->Reflect(), original.Reflect(), copies);
  return copy;
}

}  // namespace detail
}  // namespace engine
