// Components with which an author can try out the content check. Only data names them.

#include "library/util/validation/validator.h"

namespace library {
namespace {

/// Wants at least one object, and no gaps.
class TestNonEmpty : public Component, public ICustomValidation {
 public:
  DECLARE_TYPE(TestNonEmpty, Component);
  CustomErrors Validate() const override { return NonEmptyAttribute().Check("objects", objects); }

  std::vector<Handle<SceneObject>> objects;
};

/// Also wants the object at index 3 to be called "aabb".
class TestCustomValidation : public TestNonEmpty {
 public:
  DECLARE_TYPE(TestCustomValidation, TestNonEmpty);
  CustomErrors Validate() const override {
    if (CustomErrors errors = Base::Validate(); !errors.empty()) return errors;
    return Require(objects.at(3)->Name() == "aabb", "Wrong name on 3rd object in array.");
  }
};

/// Wants its one object.
class TestNoNull : public Component, public ICustomValidation {
 public:
  DECLARE_TYPE(TestNoNull, Component);
  CustomErrors Validate() const override { return Require(!IsNull(go), "go is not set."); }

  Handle<SceneObject> go;
};

DEFINE_TYPE(TestNonEmpty) {
  FIELD(objects);
}

DEFINE_TYPE(TestCustomValidation) {}

DEFINE_TYPE(TestNoNull) {
  FIELD(go);
}

}  // namespace
}  // namespace library
