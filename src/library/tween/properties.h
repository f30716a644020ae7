#pragma once

#include "engine/audio/audio_source.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite_renderer.h"
#include "library/tween/lighting.h"

/// The one table of what can be animated, which tweens in code, authored tweens and state toggles all draw
/// on. A property is a class with a `Target`, a `Value`, and static `Get` and `Set`.
namespace library::Property {

/// What every property declares.
template <class T, class V>
struct Of {
  using Target = T;
  using Value = std::remove_cvref_t<V>;
};

/// A pair of member functions.
template <class T, auto Getter, auto Setter>
struct Accessors : Of<T, std::invoke_result_t<decltype(Getter), T&>> {
  static auto Get(T& target) { return (target.*Getter)(); }
  static void Set(T& target, const auto& value) { (target.*Setter)(value); }
};

/// A public field.
template <class T, auto Member>
struct Field : Of<T, std::invoke_result_t<decltype(Member), T&>> {
  static auto Get(T& target) { return target.*Member; }
  static void Set(T& target, const auto& value) { target.*Member = value; }
};

/// One coordinate of a vector; the others stay.
template <class Whole, int Index>
struct Coordinate : Of<typename Whole::Target, float> {
  static float Get(auto& target) { return Whole::Get(target)[Index]; }
  static void Set(auto& target, float value) {
    auto whole = Whole::Get(target);
    whole[Index] = value;
    Whole::Set(target, whole);
  }
};
template <class Whole>
using X = Coordinate<Whole, 0>;
template <class Whole>
using Y = Coordinate<Whole, 1>;
template <class Whole>
using Z = Coordinate<Whole, 2>;

/// The x and y of a point; its depth stays.
template <class Whole>
struct XY : Of<typename Whole::Target, Vec2> {
  static Vec2 Get(auto& target) { return Whole::Get(target); }
  static void Set(auto& target, Vec2 value) { Whole::Set(target, WithZ(value, Whole::Get(target).z)); }
};

/// The opacity of a colour.
template <class Whole>
struct Alpha : Of<typename Whole::Target, float> {
  static float Get(auto& target) { return Whole::Get(target).a; }
  static void Set(auto& target, float value) { Whole::Set(target, Whole::Get(target).WithAlpha(value)); }
};

/// Two properties that are given one value. It reads as the first.
template <class First, class Second>
struct Both : First {
  static void Set(auto& target, const auto& value) {
    First::Set(target, value);
    Second::Set(target, value);
  }
};

/// Two numbers as one vector.
template <class First, class Second>
struct Pair : Of<typename First::Target, Vec2> {
  static Vec2 Get(auto& target) { return {First::Get(target), Second::Get(target)}; }
  static void Set(auto& target, Vec2 value) {
    First::Set(target, value.x);
    Second::Set(target, value.y);
  }
};

// Scene objects

using Position = Accessors<SceneObject, &SceneObject::Position, &SceneObject::SetPosition>;
using Rotation = Accessors<SceneObject, &SceneObject::Rotation, &SceneObject::SetRotation>;
using LocalPosition = Accessors<SceneObject, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using LocalEuler = Accessors<SceneObject, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler>;
using LocalScale = Accessors<SceneObject, &SceneObject::LocalScale, &SceneObject::SetLocalScale>;
using Active = Accessors<SceneObject, &SceneObject::IsActiveSelf, &SceneObject::SetActive>;
template <class T>
using Enabled = Accessors<T, &Component::IsEnabled, &Component::SetEnabled>;

/// The local scale as data writes it: one factor, or a list whose missing z is 1.
struct AuthoredScale : LocalScale {
  struct Value : Vec3 {
    Value(Vec3 scale = {}) : Vec3(scale) {}
  };
};

/// The scale in the world. An axis that the parent has scaled to nothing cannot be set.
struct WorldScale : Of<SceneObject, Vec3> {
  static Vec3 Get(SceneObject& object) { return object.WorldScale(); }
  static void Set(SceneObject& object, Vec3 scale) {
    const Vec3 outer = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis)
      scale[axis] = outer[axis] == 0 ? object.LocalScale()[axis] : scale[axis] / outer[axis];
    object.SetLocalScale(scale);
  }
};

// Rectangles

using AnchoredPosition =
    Accessors<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
using AnchorMin = Accessors<RectTransform, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin>;
using AnchorMax = Accessors<RectTransform, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax>;
using OffsetMin = Accessors<RectTransform, &RectTransform::OffsetMin, &RectTransform::SetOffsetMin>;
using OffsetMax = Accessors<RectTransform, &RectTransform::OffsetMax, &RectTransform::SetOffsetMax>;
using Pivot = Accessors<RectTransform, &RectTransform::Pivot, &RectTransform::SetPivot>;
using SizeDelta = Accessors<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;
template <Axis Along>
using SimpleAnchors = Both<Coordinate<AnchorMin, Along>, Coordinate<AnchorMax, Along>>;
template <Axis Along>
using Anchors = Pair<Coordinate<AnchorMin, Along>, Coordinate<AnchorMax, Along>>;

/// The width or the height, whatever the anchors.
template <Axis Along>
struct Extent : Of<RectTransform, float> {
  static float Get(RectTransform& rect) { return rect.Size()[Along]; }
  static void Set(RectTransform& rect, float size) { rect.SetSize(Along, size); }
};

// Looks and sounds

template <class T>
using ColorOf = Field<T, &T::color>;
using GroupAlpha = Field<CanvasGroup, &CanvasGroup::alpha>;
using FillAmount = Field<Image, &Image::fill_amount>;
using ImageSprite = Accessors<Image, &Image::GetSprite, &Image::SetSprite>;
using RendererSprite = Accessors<SpriteRenderer, &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>;
using RendererSize = Accessors<SpriteRenderer, &SpriteRenderer::Size, &SpriteRenderer::SetSize>;
using LightIntensity = Field<Light, &Light::intensity>;
using Volume = Accessors<AudioSource, &AudioSource::Volume, &AudioSource::SetVolume>;

/// The main colour of a renderer's own material.
struct RendererTint : Of<Renderer, Color> {
  static Color Get(Renderer& renderer) { return renderer.material ? renderer.material->color : Color(); }
  static void Set(Renderer& renderer, Color color) { renderer.OwnMaterial()->color = color; }
};

}  // namespace library::Property

template <>
struct engine::Codec<library::Property::AuthoredScale::Value> {
  static void Read(Vec3& scale, const Node& node, const ReadContext&) { scale = ReadScale(node); }
  static Node Write(Vec3 scale) { return WriteValue(scale); }
};
