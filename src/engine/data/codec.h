#pragma once

// How each kind of value is read from a node, written to one and copied into a clone.

#include <array>
#include <optional>

#include "engine/base/handle.h"
#include "engine/base/parse.h"
#include "engine/base/traits.h"
#include "engine/data/type_info.h"
#include "engine/math/color.h"
#include "engine/math/layer_mask.h"
#include "engine/math/rect.h"

namespace engine {

/// Specialise this to make a type usable as a field. It needs
///
///     static void Read(T&, const Node&, const ReadContext&);
///
/// and may have `static Node Write(const T&)` and `static void Copy(T& to, const T& from, const CloneMap&)`.
/// Without those, the value is written as null and copied by assignment.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Node& node, const ReadContext& context) {
  Codec<T>::Read(value, node, context);
}

template <class T>
Node WriteValue(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    return {};
  }
}

template <class T>
void CopyValue(T& to, const T& from, const CloneMap& copies) {
  if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
    Codec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

template <class T>
T Node::As() const {
  T value{};
  ReadValue(value, *this, {});
  return value;
}

#define ENGINE_DECLARE_CODEC(T)                            \
  template <>                                              \
  struct Codec<T> {                                        \
    static void Read(T&, const Node&, const ReadContext&); \
    static Node Write(const T&);                           \
  }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(unsigned);
ENGINE_DECLARE_CODEC(int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Quat);
ENGINE_DECLARE_CODEC(Rect);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(LayerMask);
ENGINE_DECLARE_CODEC(Node);

/// Euler degrees, written as a list of three or as one turn about z.
Vec3 ReadAngles(const Node& node);
/// A scale, written as one factor for all axes or as a list whose missing z is 1.
Vec3 ReadScale(const Node& node);
/// The number of a scene layer.
int ReadLayer(const Node& node);

namespace detail {
int ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators);
Object* ReadReference(const Node& node, const ReadContext& context, const ObjectFilter& accepts,
                      const std::type_info& wanted);
Node WriteReference(const Object* target);
Object* CopyOf(Object* original, const CloneMap& copies);
std::shared_ptr<Described> ReadRecord(const Node& node, const ReadContext& context,
                                      const TypeInfo* default_type);
std::shared_ptr<Described> CopyRecord(const Described& original, const CloneMap& copies);
}  // namespace detail

template <class T>
const TypeInfo& TypeOf();

/// A class with `DECLARE_TYPE`.
template <class T>
concept Reflectable = std::same_as<typename T::Self, T>;

/// A shared resource that data names: `T::Load(name)` gives it, or null if there is none of that name.
template <class T>
concept Asset = requires(std::string_view name) {
  { T::Load(name) } -> std::convertible_to<std::shared_ptr<T>>;
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(E& value, const Node& node, const ReadContext&) {
    value = static_cast<E>(detail::ReadEnumerator(node, Enumerators<E>()));
  }
  static Node Write(E value) { return Node::Plain(EnumName(value)); }
};

template <Reflectable T>
struct Codec<T> {
  static void Read(T& value, const Node& node, const ReadContext& context) {
    ReadFields(value.Reflect(), node, context);
  }
  static Node Write(const T& value) { return WriteFields(value.Reflect()); }
  static void Copy(T& to, const T& from, const CloneMap& copies) {
    CopyFields(to.Reflect(), from.Reflect(), copies);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Node& node, const ReadContext& context) {
    list.clear();
    for (const Node& entry : node.Items()) {
      T item{};
      ReadValue(item, entry, context);
      list.push_back(std::move(item));
    }
  }
  static Node Write(const std::vector<T>& list) {
    Node node = Node::List();
    for (const T& item : list) node.Append(WriteValue(item));
    return node;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& copies) {
    to.clear();
    for (const T& original : from) {
      T item{};
      CopyValue(item, original, copies);
      to.push_back(std::move(item));
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
    node.IsNull() ? value.reset() : ReadValue(value.emplace(), node, context);
  }
  static Node Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Node(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& copies) {
    from ? CopyValue(to.emplace(), *from, copies) : to.reset();
  }
};

/// Any map whose keys can be written as one word: texts, numbers, enumerators.
template <class Map>
requires(!Reflectable<Map> && requires { typename Map::mapped_type; }) struct Codec<Map> {
  static void Read(Map& map, const Node& node, const ReadContext& context) {
    map.clear();
    for (const Node& entry : node.Entries()) {
      const Node key(Node::Kind::Plain, entry.Key(), entry.Place());
      ReadValue(map[key.As<typename Map::key_type>()], entry, context);
    }
  }
  static Node Write(const Map& map) {
    Node node = Node::Map();
    for (const auto& [key, value] : map) node.Set(TextOf(key), WriteValue(value));
    return node;
  }
  static void Copy(Map& to, const Map& from, const CloneMap& copies) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
  }
};

/// A reference. It is written as its target's name.
template <class T>
struct Codec<Handle<T>> {
  static bool Accepts(const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }

  static void Read(Handle<T>& handle, const Node& node, const ReadContext& context) {
    handle = dynamic_cast<T*>(detail::ReadReference(node, context, Accepts, typeid(T)));
  }
  static Node Write(const Handle<T>& handle) {
    return detail::WriteReference(dynamic_cast<Object*>(handle.Get()));
  }
  static void Copy(Handle<T>& to, const Handle<T>& from, const CloneMap& copies) {
    to = dynamic_cast<T*>(detail::CopyOf(dynamic_cast<Object*>(from.Get()), copies));
  }
};

/// An asset, by name. Clones share it.
template <Asset T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& asset, const Node& node, const ReadContext&) {
    asset = node.IsNull() ? nullptr : T::Load(node.Scalar());
    if (!asset && !node.IsNull()) node.Fail("unknown " + TypeName<T>() + " '" + node.Scalar() + "'");
  }
  static Node Write(const std::shared_ptr<T>& asset) requires requires { asset->Name(); }
  { return asset ? Node::Text(std::string(asset->Name())) : Node(); }
};

/// A record of any `Described` class that is a `T`, chosen by its `type` key. Clones get their own.
template <class T>
requires(!Asset<T> && std::is_polymorphic_v<T>) struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& record, const Node& node, const ReadContext& context) {
    const TypeInfo* default_type = nullptr;
    if constexpr (Reflectable<T>) default_type = &TypeOf<T>();
    record = std::dynamic_pointer_cast<T>(detail::ReadRecord(node, context, default_type));
    if (!record && !node.IsNull()) node.Fail("this is not a kind of " + TypeName<T>());
  }
  static Node Write(const std::shared_ptr<T>& record) {
    return record ? WriteFields(dynamic_cast<const Described&>(*record).Reflect()) : Node();
  }
  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& copies) {
    to = from
             ? std::dynamic_pointer_cast<T>(detail::CopyRecord(dynamic_cast<const Described&>(*from), copies))
             : nullptr;
  }
};

}  // namespace engine
