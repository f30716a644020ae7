#pragma once

#include <typeinfo>

#include "engine/data/describe.h"
#include "library/functional/option.h"
#include "library/functional/record_hash.h"
#include "library/util/validation_fields_blacklist.h"

namespace library {

/// The fields of an optional authored value, `{_isSome: true, _value: 3}`, and the option that they make. The
/// value is kept whatever the flag says.
template <class A>
class SerializedOptionFields : public IValidationFieldsBlacklist {
 public:
  DECLARE_TYPE(SerializedOptionFields);

  SerializedOptionFields() = default;
  explicit SerializedOptionFields(A value) : is_some_(true), value_(std::move(value)) {}
  explicit SerializedOptionFields(const Option<A>& option) : is_some_(option), value_(option.unsafeGet()) {}

  /// A present reference may still be null.
  Option<A> value() const { return is_some_ ? Some(value_) : None; }
  operator Option<A>() const { return value(); }

  std::vector<std::string> BlacklistedValidationFields() const override {
    if (is_some_) return {};
    return {"_value"};
  }

 protected:
  bool is_some_ = false;
  A value_{};
};

template <class A>
void SerializedOptionFields<A>::Describe(TypeBuilder<Self>& type) {
  FIELD_AS(is_some_, "_isSome");
  FIELD_AS(value_, "_value");
}

/// An option as an authored field, which compares, hashes and prints by its fields.
template <class A>
class SerializedOption : public SerializedOptionFields<A> {
 public:
  DECLARE_TYPE(SerializedOption, SerializedOptionFields<A>);

  using SerializedOptionFields<A>::SerializedOptionFields;

  /// Field by field, also when the two are wrappers of different kinds.
  bool Equals(const SerializedOption& other) const {
    return this->is_some_ == other.is_some_ && AreEqual(this->value_, other.value_);
  }
  /// Only wrappers of the same kind are equal.
  bool operator==(const SerializedOption& other) const {
    return this == &other || (typeid(*this) == typeid(other) && Equals(other));
  }
  int GetHashCode() const { return RecordHash(this->is_some_, this->value_); }
  std::string ToString() const {
    return fmt::format("SerializedOption<{}>({})", TypeName<A>(),
                       this->is_some_ ? TextOf(this->value_) : "None");
  }
};

template <class A>
void SerializedOption<A>::Describe(TypeBuilder<Self>& /*type*/) {}

/// An optional text as an authored field: a kind of its own, so never equal to a `SerializedOption` of text.
class SerializedOptionString final : public SerializedOption<std::string> {
 public:
  DECLARE_TYPE(SerializedOptionString, SerializedOption<std::string>);

  /// Empty.
  SerializedOptionString() = default;
};

inline void SerializedOptionString::Describe(TypeBuilder<Self>& /*type*/) {}

/// An optional record of any class that is an `A`, which data names with `type`. Each is equal only to
/// itself.
template <class A>
class SerializedOptionReference final : public SerializedOptionFields<std::shared_ptr<A>> {
 public:
  DECLARE_TYPE(SerializedOptionReference, SerializedOptionFields<std::shared_ptr<A>>);

  SerializedOptionReference() = default;
  explicit SerializedOptionReference(std::shared_ptr<A> value)
      : SerializedOptionFields<std::shared_ptr<A>>(std::move(value)) {}

  bool operator==(const SerializedOptionReference& other) const { return this == &other; }
};

template <class A>
void SerializedOptionReference<A>::Describe(TypeBuilder<Self>& /*type*/) {}

}  // namespace library
