#pragma once

// Small facts about a thing, some of them left to chance.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// What a thing in the shop costs.
class PriceObject : public Component {
 public:
  DECLARE_TYPE(PriceObject, Component);

  float m_Price = 1.99f;
};

/// Tints its sprite with one of its colours.
class RandomColor : public Component {
 public:
  DECLARE_TYPE(RandomColor, Component);

  void OnStart() override;

  std::vector<Color> m_Colors;
};

/// Plays its animator a little fast or slow, so that a crowd does not move in step.
class AnimatorRandomSpeed : public Component {
 public:
  DECLARE_TYPE(AnimatorRandomSpeed, Component);

  void OnStart() override;
};

/// A patch of ground about its object, from which places are drawn.
class RandomGroundPosition : public Component {
 public:
  DECLARE_TYPE(RandomGroundPosition, Component);

  float GetRandomWidth() const;
  /// No higher than `hitpointY`.
  float GetRandomHeight(float hitpointY = kInfinity) const;
  void OnEditorGizmos();

  Vec3 m_Center;
  float m_Height = 0.5f, m_Width = 0;

 private:
  Vec3 Middle() const { return Position() + m_Center; }
};

}  // namespace game
