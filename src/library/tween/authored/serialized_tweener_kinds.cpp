/*
 * Defines the concrete tweeners that data can name, each from three parts: a property that reads
 * and writes the target, a way to find the value for a share of the way, and a bar colour. The
 * base class turns time into an eased share, `lerp` turns that into a value, and `set` hands it to
 * the property. `Values` interpolates between authored constants, `Targets` between two live
 * objects. `LayoutRefresh` stands apart, as it has a length but no value.
 */
#include "library/tween/authored/serialized_tweener.h"
#include "library/tween/properties.h"

namespace library::tweeners {
namespace {

using namespace EditorColors;
using namespace Property;

/// Makes `Tweener` read and write a property.
template <class P, class Tweener>
class Driving : public Tweener {
  // Dereferences the target without a test, so it must be set; `current()` checks that before it
  // calls this.
  typename P::Value get() const override { return P::Get(*this->target()); }
  // Const because it changes the target, not the tweener. A property such as `X<...>` reads the
  // whole vector, replaces one number and writes it back, so tweeners of x and y can run on one
  // object together.
  void set(typename P::Value value) const override { P::Set(*this->target(), value); }
};

/// Between two authored values.
template <class P>
using Values = Driving<P, SerializedValueTweener<typename P::Target, typename P::Value>>;

/// Between the values that two other objects have at the moment, so it follows them if they move.
template <class P, class Target = typename P::Target>
class Targets : public Driving<P, SerializedTweenerV2<Target, typename P::Value, Handle<Target>>> {
  // `Self` is the nearest base that declares a type, so this keeps its checks of target and ease
  // and adds both ends, which `lerp` dereferences.
  bool isValid() const override { return Targets::Self::isValid() && this->_start && this->_end; }
  typename P::Value lerp(float percentage) const override {
    // Both ends are read again at each call. With x at 2 and 6, a share of 0.25 gives 3; once the
    // second object has moved to 10, the same share gives 4.
    return LerpUnclamped(P::Get(*this->_start), P::Get(*this->_end), percentage);
  }
};

/// Has a layout follow what other elements are changing.
class LayoutRefresh : public SerializedTweenerUnit<RectTransform> {
  // The time is ignored: each application marks the layout again, for as long as the authored
  // duration lasts.
  void applyStateAt(float) override { Layout::MarkDirty(target()->Owner()); }
};

namespace kinds {

// The base comes last and variadic because its template arguments may contain commas, as in
// `Pair<...>`. The struct's name also becomes the name in data, so renaming a kind breaks the data
// that uses it.
#define KIND(Kind, bar_color, ...)                           \
  struct Kind final : __VA_ARGS__ {                          \
    DECLARE_TYPE(Kind, __VA_ARGS__);                         \
    Color editorColor() const override { return bar_color; } \
  };                                                         \
  DEFINE_TYPE_AS(Kind, "Tween." #Kind) {}

// Inside `kinds` a struct hides the property of the same name, hence `Property::LocalPosition` and
// the like in the lines below.
KIND(PositionBetweenTargets, cPosition, Targets<Position>)
KIND(PositionBetweenTargetsXY, cPosition, Targets<XY<Position>>)
KIND(ScaleBetweenTargets, cScale, Targets<WorldScale>)
KIND(RectSizeBetweenTargets, cOther, Targets<Pair<Extent<kHorizontal>, Extent<kVertical>>>)

KIND(LocalPosition, cPosition, Values<Property::LocalPosition>)
KIND(LocalPositionX, cPosition, Values<X<Property::LocalPosition>>)
KIND(LocalPositionY, cPosition, Values<Y<Property::LocalPosition>>)
KIND(LocalPositionZ, cPosition, Values<Z<Property::LocalPosition>>)
KIND(LocalScale, cScale, Values<AuthoredScale>)
KIND(LocalScaleX, cScale, Values<X<Property::LocalScale>>)
KIND(LocalScaleY, cScale, Values<Y<Property::LocalScale>>)
KIND(LocalScaleZ, cScale, Values<Z<Property::LocalScale>>)
KIND(LocalRotation2D, cRotation, Values<Z<LocalEuler>>)
KIND(LocalRotationX, cRotation, Values<X<LocalEuler>>)
KIND(LocalRotationY, cRotation, Values<Y<LocalEuler>>)
KIND(LocalRotationZ, cRotation, Values<Z<LocalEuler>>)

KIND(AnchoredPosition, cPosition, Values<Property::AnchoredPosition>)
KIND(AnchoredPositionX, cPosition, Values<X<Property::AnchoredPosition>>)
KIND(AnchoredPositionY, cPosition, Values<Y<Property::AnchoredPosition>>)
KIND(PivotY, cPosition, Values<Y<Pivot>>)
KIND(RectTransformOffsetMin, cAnchors, Values<OffsetMin>)
KIND(RectTransformOffsetMax, cAnchors, Values<OffsetMax>)
KIND(RectTransformSize, cAnchors, Values<SizeDelta>)
KIND(RectTransformSizeX, cAnchors, Values<X<SizeDelta>>)
KIND(RectTransformSizeY, cAnchors, Values<Y<SizeDelta>>)
KIND(RectTransformSimpleAnchors, cAnchors, Values<Both<AnchorMin, AnchorMax>>)
KIND(RectTransformSimpleAnchorsX, cAnchors, Values<SimpleAnchors<kHorizontal>>)
KIND(RectTransformSimpleAnchorsY, cAnchors, Values<SimpleAnchors<kVertical>>)
KIND(RectTransformAnchorsX, cAnchors, Values<Anchors<kHorizontal>>)
KIND(RectTransformAnchorsY, cAnchors, Values<Anchors<kVertical>>)
KIND(UpdateLayout, cOther, LayoutRefresh)

KIND(ImageColor, cColor, Values<ColorOf<Image>>)
KIND(GraphicColor, cColor, Values<ColorOf<Graphic>>)
KIND(SpriteRendererColor, cColor, Values<ColorOf<SpriteRenderer>>)
KIND(MaterialColor, cColor, Values<ColorOf<Material>>)
KIND(ImageAlpha, cAlpha, Values<Alpha<ColorOf<Image>>>)
KIND(CanvasGroupAlpha, cAlpha, Values<GroupAlpha>)
KIND(SpriteRendererSizeY, cScale, Values<Y<RendererSize>>)
KIND(ImageFillAmount, cOther, Values<FillAmount>)
KIND(AudioSourceVolume, cOther, Values<Volume>)

}  // namespace kinds
}  // namespace
}  // namespace library::tweeners
