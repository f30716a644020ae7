#pragma once

#include "engine/data/describe.h"
#include "library/functional/either.h"
#include "library/util/validation_fields_blacklist.h"

namespace library {

/// An either as an authored field: `{_isRight: false, _left: 3}`. It starts as a right, and the other side
/// keeps what it holds.
template <class L, class R>
class SerializedEither : public IValidationFieldsBlacklist {
 public:
  DECLARE_TYPE(SerializedEither);

  SerializedEither() = default;
  explicit SerializedEither(const Either<L, R>& either)
      : is_right_(either.isRight()), right_(either.unsafeGetRight()), left_(either.unsafeGetLeft()) {}

  Either<L, R> value() const { return is_right_ ? Either<L, R>::Right(right_) : Either<L, R>::Left(left_); }
  operator Either<L, R>() const { return value(); }

  std::vector<std::string> BlacklistedValidationFields() const override {
    return {is_right_ ? "_left" : "_right"};
  }

  // For authoring tools

  static std::string nameOfLeft() { return TypeName<L>(); }
  static std::string nameOfRight() { return TypeName<R>(); }
  void ChangeVariant() { is_right_ = !is_right_; }

 private:
  bool is_right_ = true;
  R right_{};
  L left_{};
};

template <class L, class R>
void SerializedEither<L, R>::Describe(TypeBuilder<Self>& type) {
  FIELD_AS(is_right_, "_isRight");
  FIELD_AS(right_, "_right");
  FIELD_AS(left_, "_left");
}

}  // namespace library
