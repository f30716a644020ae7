#pragma once

#include <memory>
#include <string>
#include <vector>

#include "library/library.h"

namespace library {

/// Something wrong in authored data.
class IError {
 public:
  virtual ~IError() = default;
  virtual std::string AsString() const = 0;
};

/// An error that a component's own checks have found.
class ICustomError : public virtual IError {};

using CustomErrors = std::vector<std::shared_ptr<const ICustomError>>;

/// Such an error as plain text.
class CustomError final : public ICustomError {
 public:
  explicit CustomError(std::string error) : error(std::move(error)) {}
  std::string AsString() const override { return error; }

  const std::string error;
};

/// A component that can check its authored data. The running app never asks it to.
class ICustomValidation {
 public:
  virtual CustomErrors Validate() const = 0;

 protected:
  ~ICustomValidation() = default;
};

}  // namespace library
