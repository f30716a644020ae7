#pragma once

// A class names its authored fields, and the operations that data may call, once:
//
//     class Lamp : public Component {          // lamp.h
//      public:
//       DECLARE_TYPE(Lamp, Component);
//       void Toggle();
//       float m_Brightness = 1;
//     };
//
//     DEFINE_TYPE(Lamp) {                      // lamp.cpp
//       FIELD(m_Brightness);
//       OPERATION(Toggle);
//     }
//
// A class template defines `template <class T> void Box<T>::Describe(TypeBuilder<Self>& type) { FIELD(x); }`
// in its header instead. A class with `void AfterLoad()` has that called whenever its fields have been read
// or copied.

#include "engine/data/codec.h"

/// Goes in the public part of a class; the base is the described class that it extends, if any.
#define DECLARE_TYPE(Class, ...)                                 \
  using Self = Class;                                            \
  using Base = ::engine::detail::BaseOrVoid<__VA_ARGS__>;        \
  ::engine::Reflection Reflect() const {                         \
    return {&::engine::TypeOf<Self>(), const_cast<Self*>(this)}; \
  }                                                              \
  static void Describe(::engine::TypeBuilder<Self>& type)

/// Opens the table of a class, and lets data name the class.
#define DEFINE_TYPE(Class) DEFINE_TYPE_AS(Class, #Class)

/// The same, for a class that data knows by another name than its own.
#define DEFINE_TYPE_AS(Class, name)                                            \
  [[maybe_unused]] static const bool ENGINE_JOIN(registered_type_, __LINE__) = \
      ::engine::detail::RegisterType(name, &::engine::TypeOf<Class>);          \
  void Class::Describe([[maybe_unused]] ::engine::TypeBuilder<Class>& type)

/// Data names a field as the code does, less a trailing underscore.
#define FIELD(member) type.template Field<&Self::member>(#member)
#define FIELD_AS(member, name) type.template Field<&Self::member>(name)
/// A member function with no argument or one.
#define OPERATION(member) type.template Operation<&Self::member>(#member)

#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

namespace engine {

namespace detail {

template <class Base = void>
using BaseOrVoid = Base;

template <class Result, class Class>
void ArgumentOf(Result (Class::*)());
template <class Result, class Class>
void ArgumentOf(Result (Class::*)() const);
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));

}  // namespace detail

template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    [](void* value, const Node& node, const ReadContext& context) {
      ReadValue(*static_cast<T*>(value), node, context);
    },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CloneMap& copies) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }};

/// Fills the `TypeInfo` of `T`; `FIELD` and `OPERATION` call it.
template <class T>
class TypeBuilder {
 public:
  static TypeInfo Build() {
    TypeBuilder builder;
    TypeInfo& info = builder.info_;
    if constexpr (!std::is_void_v<typename T::Base>) {
      info.base = &TypeOf<typename T::Base::Self>();
      info.to_base = [](void* self) -> void* {
        return static_cast<typename T::Base::Self*>(static_cast<T*>(self));
      };
    }
    if constexpr (std::derived_from<T, Described> && std::default_initializable<T>) {
      info.create = []() -> Described* { return new T(); };
    }
    if constexpr (requires(T & value) { value.AfterLoad(); }) {
      info.after_load = [](void* self) { static_cast<T*>(self)->AfterLoad(); };
    }
    if constexpr (requires { T::template TraitsOf<T>(); }) info.traits = T::template TraitsOf<T>();
    T::Describe(builder);
    return std::move(info);
  }

  /// With several members, each lies within the one before.
  template <auto... Members>
  void Field(std::string_view name) {
    using Value = std::remove_reference_t<decltype((std::declval<T&>().*....*Members))>;
    if (name.ends_with('_')) name.remove_suffix(1);
    info_.fields.push_back({name, &kValueType<Value>,
                            [](void* self) -> void* { return &((*static_cast<T*>(self)).*....*Members); }});
  }

  template <auto Member>
  void Operation(std::string_view name) {
    using Argument = decltype(detail::ArgumentOf(Member));
    if constexpr (std::is_void_v<Argument>) {
      info_.operations.push_back({name, [](void* self, const void*) { (static_cast<T*>(self)->*Member)(); }});
    } else {
      info_.operations.push_back({name,
                                  [](void* self, const void* value) {
                                    (static_cast<T*>(self)->*Member)(*static_cast<const Argument*>(value));
                                  },
                                  &kValueType<Argument>,
                                  []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); }});
    }
  }

 private:
  TypeInfo info_{typeid(T)};
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = TypeBuilder<T>::Build();
  return info;
}

}  // namespace engine
