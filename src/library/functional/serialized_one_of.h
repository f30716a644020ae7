/*
 * Keeps a choice among three alternatives as a case tag plus one slot for each, so that it can be
 * authored as data. Building it from a `OneOf` copies the tag and all three slots, while `value()`
 * builds one from the selected slot alone. Reading, validating and switching go through
 * `CheckedIndex()`, so a tag outside the three cases throws instead of selecting a slot.
 */
#pragma once

#include "engine/data/describe.h"
#include "library/functional/match_failure.h"
#include "library/functional/one_of.h"
#include "library/util/validation_fields_blacklist.h"

namespace library {

/// A one-of as an authored field: `{_case: B, _b: 3}`. The other cases keep what they hold.
template <class A, class B, class C>
class SerializedOneOf : public IValidationFieldsBlacklist {
 public:
  DECLARE_TYPE(SerializedOneOf);
  using Value = OneOf<A, B, C>;

  SerializedOneOf() = default;
  explicit SerializedOneOf(const Value& value)
      : case_(value.which()), a_(value.unsafeGetA()), b_(value.unsafeGetB()), c_(value.unsafeGetC()) {}

  Value value() const {
    if (CheckedIndex() == 0) return {std::in_place_index<0>, a_};
    return isB() ? Value(std::in_place_index<1>, b_) : Value(std::in_place_index<2>, c_);
  }
  operator Value() const { return value(); }

  std::vector<std::string> BlacklistedValidationFields() const override {
    std::vector<std::string> inactive{"_a", "_b", "_c"};
    // The names must stay in index order: for case B the index is 1, so `_b` goes and `_a` and
    // `_c` are left.
    inactive.erase(inactive.begin() + CheckedIndex());
    return inactive;
  }

  // For authoring tools

  bool isA() const { return case_ == OneOfCase::A; }
  bool isB() const { return case_ == OneOfCase::B; }
  bool isC() const { return case_ == OneOfCase::C; }
  static std::string nameOfA() { return TypeName<A>(); }
  static std::string nameOfB() { return TypeName<B>(); }
  static std::string nameOfC() { return TypeName<C>(); }
  // Wraps around after the last case: from index 2, (2 + 1) % 3 gives 0.
  void ChangeVariant() { case_ = static_cast<OneOfCase>((CheckedIndex() + 1) % 3); }

 private:
  int CheckedIndex() const {
    return isA() || isB() || isC() ? static_cast<int>(case_) : throw MatchFailure(case_);
  }

  OneOfCase case_ = OneOfCase::A;
  A a_{};
  B b_{};
  C c_{};
};

template <class A, class B, class C>
void SerializedOneOf<A, B, C>::Describe(TypeBuilder<Self>& type) {
  FIELD_AS(case_, "_case");
  FIELD_AS(a_, "_a");
  FIELD_AS(b_, "_b");
  FIELD_AS(c_, "_c");
}

}  // namespace library
