/*
 * Builds the concrete elements that data can put into a state toggle. Update, in the base
 * template, blends from the registered start value to the value of the wanted state and hands the
 * result to Apply, which writes it into the target; Extract reads the target to obtain the start
 * value. Most kinds are put together from a property or record, a shape and a blending rule, and
 * KIND registers them under their names in data.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "library/tween/authored/tween_component.h"
#include "library/tween/properties.h"
#include "library/ui/state_toggle_element.h"

namespace library::StateToggleElement {
namespace {

using namespace Property;

// The rules of blending

struct Linear {
  template <class Value>
  static Value Blend(float percentage, const Value& from, const Value& to) {
    return Lerp(from, to, percentage);
  }
};

/// Changes as soon as the transition is under way.
struct Step {
  static auto Blend(float percentage, const auto& from, const auto& to) {
    // At 0.01 and below the start value stays, so an update at 0 changes nothing yet.
    return percentage > 0.01f ? to : from;
  }
};

/// Comes on at the start of a transition and goes off at its end, so that a fade can be seen.
struct Switch {
  static bool Blend(float percentage, bool from, bool to) {
    // From off to on, 0 gives off and 0.01 gives on. From on to off, 0.98 is still on and 0.99 is
    // off. If both ends are equal, the value holds throughout.
    return to ? from || percentage > 0 : from && percentage < 0.99f;
  }
};

// The shapes of element

template <class Target, class Value, class Rule>
class BlendingElement : public TargetedElementBase<Target, Value> {
  Value Lerp(float percentage, const Value& from, const Value& to) const override {
    return Rule::Blend(percentage, from, to);
  }
};

/// Drives a property of one object.
template <class P, class Rule = Linear, class Value = typename P::Value>
class One : public BlendingElement<Handle<typename P::Target>, Value, Rule> {
  void Apply(const Value& value) const override { P::Set(*this->_target, value); }
  Value Extract() const override { return P::Get(*this->_target); }
};

enum class OnWhen { FirstIs, AnyIs };

/// Switches several objects together.
template <class P, OnWhen Reading>
class Several : public BlendingElement<std::vector<Handle<typename P::Target>>, bool, Switch> {
  void Apply(const bool& on) const override {
    for (const auto& target : this->_target) P::Set(*target, on);
  }
  bool Extract() const override {
    // With FirstIs the first object decides alone; with AnyIs the loop goes on until it finds one
    // that is on. For [off, on], FirstIs reads off and AnyIs reads on. An empty list reads as off.
    for (const auto& target : this->_target) {
      if (P::Get(*target) || Reading == OnWhen::FirstIs) return P::Get(*target);
    }
    return false;
  }
};

/// Drives what its target, a record, names.
template <class Record, class Rule, class Value = decltype(Record().Get())>
class Named : public BlendingElement<Record, Value, Rule> {
  void Apply(const Value& value) const override { this->_target.Set(value); }
  Value Extract() const override { return this->_target.Get(); }

  // The base check comes first because it confirms that the object is live before Exists goes
  // through its handle. Naming the base class makes this a direct call; a virtual one would come
  // back here.
  bool CanShow(int index) const override { return Named::Self::CanShow(index) && this->_target.Exists(); }
};

struct IntegerParameter {
  DECLARE_TYPE(IntegerParameter);

  // Having an object() is how TargetedElementBase tells a record from a plain handle.
  Handle<Object> object() const { return animator; }
  bool Exists() const { return animator->HasParameter(parameterName); }
  int Get() const { return animator->GetInteger(parameterName); }
  void Set(int value) const { animator->SetInteger(parameterName, value); }

  Handle<Animator> animator;
  std::string parameterName;
};

DEFINE_TYPE(IntegerParameter) {
  FIELD(animator);
  FIELD(parameterName);
}

/// A colour of one renderer's own material.
struct MaterialColorSlot {
  DECLARE_TYPE(MaterialColorSlot);

  Handle<Object> object() const { return spriteRenderer; }
  bool Exists() const try {
    Material().GetColor(propertyName);
    return true;
  } catch (const std::exception&) {
    return false;
  }
  Color Get() const { return spriteRenderer->SharedMaterial()->GetColor(propertyName); }
  void Set(Color value) const { spriteRenderer->OwnMaterial()->SetColor(propertyName, value); }

  Handle<SpriteRenderer> spriteRenderer;
  std::string propertyName;
};

DEFINE_TYPE(MaterialColorSlot) {
  FIELD(spriteRenderer);
  FIELD(propertyName);
}

/// Keys pair by their place in the list. Gradients with different numbers of keys do not blend.
Gradient LerpGradients(float t, const Gradient& from, Gradient to) {
  // Without a partner for each key the target gradient is taken whole, even at 0: from 2 colour
  // keys to 3 there is no blend.
  if (from.color_keys.size() != to.color_keys.size() || from.alpha_keys.size() != to.alpha_keys.size())
    return to;
  // Times blend as well as colours: keys at 0.2 and 0.6 meet at 0.4 halfway. The result overwrites
  // the parameter, which is passed by value, so the caller's gradient stays as it was.
  std::ranges::transform(from.color_keys, to.color_keys, to.color_keys.begin(), [t](auto a, auto b) {
    return Gradient::ColorKey{Lerp(a.color, b.color, t), Lerp(a.time, b.time, t)};
  });
  std::ranges::transform(from.alpha_keys, to.alpha_keys, to.alpha_keys.begin(), [t](auto a, auto b) {
    return Gradient::AlphaKey{Lerp(a.alpha, b.alpha, t), Lerp(a.time, b.time, t)};
  });
  return to;
}

/// Blends the start colour of particles, in the mode that the system is in.
class ParticleColor : public TargetedElementBase<Handle<ParticleSystem>, StartColor> {
  void Apply(const StartColor& value) const override { _target->start_color = value; }
  StartColor Extract() const override { return _target->start_color; }

  StartColor Lerp(float t, const StartColor& from, const StartColor& to) const override {
    using Mode = StartColor::Mode;
    // The live system decides the mode, not the authored values. Modes that sort after RandomColor
    // are refused.
    const Mode mode = _target->start_color.mode;
    if (mode > Mode::RandomColor) throw std::invalid_argument("Unknown start colour mode " + EnumName(mode));
    StartColor blend;
    blend.mode = mode == Mode::RandomColor ? Mode::Gradient : mode;
    // The member Lerp hides the free function, hence the qualifier. Colours and gradients are all
    // blended, whichever of them the mode uses.
    blend.color = engine::Lerp(from.color, to.color, t);
    blend.upper_color = engine::Lerp(from.upper_color, to.upper_color, t);
    blend.gradient = LerpGradients(t, from.gradient, to.gradient);
    blend.upper_gradient = LerpGradients(t, from.upper_gradient, to.upper_gradient);
    return blend;
  }
};

/// Gives its command in every frame of a transition, though not in a preview.
class TweenCommand : public TargetedElementBase<Handle<TweenComponent>, TweenComponent::Action> {
  using Action = TweenComponent::Action;

  void Apply(const Action& action) const override {
    if (Engine::IsPlaying()) _target->run(action);
  }
  // A fixed answer, since the last command is not read back. Lerp ignores the start value, so this
  // never reaches Apply in a transition, but CopyToAll would write Stop into every state.
  Action Extract() const override { return Action::Stop; }
  Action Lerp(float, const Action&, const Action& to) const override { return to; }
};

using Emission = Field<ParticleSystem, &ParticleSystem::emission>;

}  // namespace

namespace kinds {

// The base is variadic because its template arguments can contain commas. The name in data is made
// from the kind's own, as LocalScale becomes Toggle.LocalScale, so renaming a kind breaks data
// that uses it.
#define KIND(Kind, ...)                    \
  namespace {                              \
  struct Kind final : __VA_ARGS__ {        \
    DECLARE_TYPE(Kind, __VA_ARGS__);       \
  };                                       \
  DEFINE_TYPE_AS(Kind, "Toggle." #Kind) {} \
  }

// A kind made from One without a rule blends linearly. Sprites and integers jump by Step, and
// on/off properties follow Switch. Property::ImageSprite is qualified because the kind being
// declared has the same name.
KIND(LocalScale, One<AuthoredScale>)
KIND(LocalPosition2D, One<XY<LocalPosition>>)
KIND(AnchoredPositionX, One<X<AnchoredPosition>>)
KIND(AnchoredPositionY, One<Y<AnchoredPosition>>)
KIND(RectTransformSimpleAnchorsX, One<SimpleAnchors<kHorizontal>>)
KIND(RectTransformSimpleAnchorsY, One<SimpleAnchors<kVertical>>)
KIND(RectTransformAnchorsX, One<Anchors<kHorizontal>>)
KIND(RectTransformAnchorsY, One<Anchors<kVertical>>)
KIND(RectTransformMaxOffsetY, One<Y<OffsetMax>>)
KIND(RectTransformMinOffsetY, One<Y<OffsetMin>>)
KIND(RectTransformSizeX, One<Extent<kHorizontal>>)
KIND(RectTransformSizeY, One<Extent<kVertical>>)
KIND(GraphicColor, One<ColorOf<Graphic>>)
KIND(SpriteRendererColor, One<ColorOf<SpriteRenderer>>)
KIND(CanvasGroupAlpha, One<GroupAlpha>)
KIND(ParticleSystemColor, ParticleColor)
KIND(MaterialProperty, Named<MaterialColorSlot, Linear>)
KIND(AnimatorParameterInt, Named<IntegerParameter, Step>)
KIND(ImageSprite, One<Property::ImageSprite, Step>)
KIND(SpriteRendererSprite, One<RendererSprite, Step>)
KIND(RunTweenAction, TweenCommand)
KIND(ToggleSceneObject, One<Active, Switch>)
KIND(ToggleSceneObjects, Several<Active, OnWhen::AnyIs>)
KIND(ToggleParticleEmission, One<Emission, Switch>)
KIND(ToggleParticlesEmissions, Several<Emission, OnWhen::FirstIs>)
KIND(ToggleBehaviour, One<Enabled<Component>, Switch>)
KIND(ToggleRenderer, One<Enabled<Renderer>, Switch>)

}  // namespace kinds

/// Passes everything on to elements of its own, and needs no values.
class DelegateToAnotherStateToggle final : public IElementBase {
 public:
  DECLARE_TYPE(DelegateToAnotherStateToggle);

  // The index is passed on unchanged, so the inner elements keep their values under the outer
  // toggle's numbers.
  void Update(float percentage, int to_index) override {
    for (const auto& element : _elements) element->Update(percentage, to_index);
  }
  void RegisterTransitionStart() override {
    for (const auto& element : _elements) element->RegisterTransitionStart();
  }
  void SetValuesCount(std::span<const StateLabel> states) override {
    for (const auto& element : _elements) element->SetValuesCount(states);
  }
  Handle<Object> MaybeGetObjectTarget() const override {
    // Only the first inner element is asked, even if it has no object and a later one does.
    return _elements.empty() ? nullptr : _elements.front()->MaybeGetObjectTarget();
  }
  bool CanShow(int index) const override {
    // An empty list passes, so a delegate with nothing in it causes no validation error.
    return std::ranges::all_of(_elements, [&](const auto& element) { return element->CanShow(index); });
  }
  // The methods above call the elements without a null check and rely on this.
  void AfterLoad() { std::erase(_elements, nullptr); }

 private:
  std::string _commentWhyWeNeedThis;
  ElementList _elements;
};

DEFINE_TYPE_AS(DelegateToAnotherStateToggle, "Toggle.DelegateToAnotherStateToggle") {
  FIELD(_commentWhyWeNeedThis);
  FIELD(_elements);
}

}  // namespace library::StateToggleElement
