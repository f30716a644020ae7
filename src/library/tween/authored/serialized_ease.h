#pragma once

#include "library/functional/either.h"
#include "library/tween/authored/contracts.h"
#include "library/tween/eases.h"
#include "library/util/validation_fields_blacklist.h"

namespace library {

/// The named eases. The tens are the family, and the units the variant.
enum class SimpleSerializedEase : uint16_t {
  // clang-format off
  Linear = 0,
  QuadIn = 10,     QuadOut,     QuadInOut,
  CubicIn = 20,    CubicOut,    CubicInOut,
  QuartIn = 30,    QuartOut,    QuartInOut,
  QuintIn = 40,    QuintOut,    QuintInOut,
  SineIn = 50,     SineOut,     SineInOut,
  CircularIn = 60, CircularOut, CircularInOut,
  ExpoIn = 70,     ExpoOut,     ExpoInOut,
  ElasticIn = 80,  ElasticOut,  ElasticInOut,
  BackIn = 90,     BackOut,     BackInOut,
  BounceIn = 100,  BounceOut,   BounceInOut,
  // clang-format on
};

}  // namespace library

template <>
inline constexpr int engine::kEnumLimit<library::SimpleSerializedEase> =
    static_cast<int>(library::SimpleSerializedEase::BounceInOut);

namespace library {

/// Throws for a number that names no ease.
Ease toEase(SimpleSerializedEase simple);

/// An ease with settings, as a record: `ComplexEase_AnimationCurve`, `ComplexEase_Punch` or
/// `ComplexEase_Shake`.
class IComplexSerializedEase : public Described, public Invalidatable {
 public:
  virtual std::string easeName() const = 0;
  virtual Ease ease() const = 0;
  void invalidate() override {}
};

/// An ease with settings, as a component: `Ease_AnimationCurve` or `Ease_Punch`.
class ComplexSerializedEase : public Component, public Invalidatable {
 public:
  virtual std::string easeName() const = 0;
  const Ease& ease() const { return _ease ? _ease : _ease = createEase(); }
  void invalidate() override { _ease = nullptr; }
  std::string ToString() const override { return easeName(); }

 private:
  virtual Ease createEase() const = 0;

  mutable Ease _ease;
};

/// An author's choice of ease: a named one, or a `Complex` reference to one with settings.
template <class Complex>
class EaseChoice : public Invalidatable, public IValidationFieldsBlacklist {
 public:
  DECLARE_TYPE(EaseChoice);

  EaseChoice(SimpleSerializedEase simple = SimpleSerializedEase::Linear) : _simple(simple) {}
  explicit EaseChoice(Complex complex) : _isComplex(true), _complex(std::move(complex)) {}

  bool isComplex() const { return _isComplex; }
  bool isSimple() const { return !_isComplex; }
  bool isValid() const { return isSimple() || _complex; }

  const Ease& ease() const {
    if (_ease) return _ease;
    if (!isValid()) throw std::runtime_error("A complex ease is not set.");
    return _ease = _isComplex ? _complex->ease() : toEase(_simple);
  }
  void invalidate() override {
    _ease = nullptr;
    if (_complex) _complex->invalidate();
  }
  /// For an authoring tool that has changed `_isComplex`.
  void complexChanged() {
    if (isSimple()) _complex = nullptr;
  }

  std::vector<std::string> BlacklistedValidationFields() const override {
    return {_isComplex ? "_simple" : "_complex"};
  }
  std::string ToString() const {
    return isSimple() ? EnumName(_simple) : _complex ? _complex->easeName() : "not set";
  }

 private:
  bool _isComplex = false;
  SimpleSerializedEase _simple = SimpleSerializedEase::Linear;
  Complex _complex;
  mutable Ease _ease;
};

template <class Complex>
void EaseChoice<Complex>::Describe(TypeBuilder<Self>& type) {
  FIELD(_isComplex);
  FIELD(_simple);
  FIELD(_complex);
}

using SerializedEaseV2 = EaseChoice<std::shared_ptr<IComplexSerializedEase>>;
using SerializedEase = EaseChoice<Handle<ComplexSerializedEase>>;

/// What is picked from a list of eases: a named one, or the class of a complex one.
struct SelectedEase {
  const Either<SimpleSerializedEase, const TypeInfo*> value;

  bool operator==(const SelectedEase&) const = default;
  size_t GetHashCode() const { return HashOf(value); }
};

}  // namespace library

/// Written as its fields or, in short, as a name or as the complex record itself.
template <class Complex>
struct engine::Codec<library::EaseChoice<Complex>> {
  using Choice = library::EaseChoice<Complex>;

  static void Read(Choice& choice, const Node& node, const ReadContext& context) {
    if (node.IsScalar()) {
      choice = node.As<library::SimpleSerializedEase>();
    } else if (node.Find("type")) {
      Complex complex;
      ReadValue(complex, node, context);
      choice = Choice(complex);
    } else {
      ReadFields(choice.Reflect(), node, context);
    }
  }
  static Node Write(const Choice& choice) { return WriteFields(choice.Reflect()); }
  static void Copy(Choice& to, const Choice& from, const CloneMap& copies) {
    CopyFields(to.Reflect(), from.Reflect(), copies);
  }
};
