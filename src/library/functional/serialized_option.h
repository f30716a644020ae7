#pragma once

#include "engine/data/describe.h"
#include "library/functional/option.h"
#include "library/functional/record_hash.h"
#include "library/util/validation_fields_blacklist.h"

namespace library {

/// An option as an authored field: `{_isSome: true, _value: 3}`. The value is kept whatever the flag says.
template <class A>
class SerializedOption : public IValidationFieldsBlacklist {
 public:
  DECLARE_TYPE(SerializedOption);

  SerializedOption() = default;
  explicit SerializedOption(A value) : is_some_(true), value_(std::move(value)) {}
  explicit SerializedOption(const Option<A>& option) : is_some_(option), value_(option.unsafeGet()) {}

  /// A present reference may still be null.
  Option<A> value() const { return is_some_ ? Some(value_) : None; }
  operator Option<A>() const { return value(); }

  std::vector<std::string> BlacklistedValidationFields() const override {
    if (is_some_) return {};
    return {"_value"};
  }

  bool operator==(const SerializedOption& other) const {
    return is_some_ == other.is_some_ && AreEqual(value_, other.value_);
  }
  int GetHashCode() const { return RecordHash(is_some_, value_); }
  std::string ToString() const {
    return fmt::format("SerializedOption<{}>({})", TypeName<A>(), is_some_ ? TextOf(value_) : "None");
  }

 private:
  bool is_some_ = false;
  A value_{};
};

template <class A>
void SerializedOption<A>::Describe(TypeBuilder<Self>& type) {
  FIELD_AS(is_some_, "_isSome");
  FIELD_AS(value_, "_value");
}

using SerializedOptionString = SerializedOption<std::string>;

/// An optional record of any class that is an `A`, which data names with `type`.
template <class A>
using SerializedOptionReference = SerializedOption<std::shared_ptr<A>>;

}  // namespace library
