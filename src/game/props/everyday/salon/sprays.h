#pragma once

// The salon's hand tools. Each blows to the right for as long as a finger holds it.

#include "engine/math/layer_mask.h"
#include "game/world/mounts/arms_up_mount.h"

namespace game {

class Character;

/// A held-up thing that hisses and streams while it is pressed.
class StreamingMount : public ArmsUpMount {
 public:
  DECLARE_TYPE(StreamingMount, ArmsUpMount);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  LayerMask m_CharacterLayer;  ///< What the stream can meet.

 protected:
  /// The name of the child with the particles.
  virtual std::string_view Nozzle() const = 0;
  /// What the stream meets within `reach`, when it starts `lift` above the position.
  Handle<SceneObject> Aim(float reach, float lift = 0) const;

 private:
  void Stream(bool on);
};

/// Perfume, at which a character pulls a face.
class Parfume : public StreamingMount {
 public:
  DECLARE_TYPE(Parfume, StreamingMount);

  void ActionStay(Vec3 pointer) override;

  bool m_Loop = false;  ///< The face comes again and again while the stream stays.
  ExpressionType m_SprayEmotion = ExpressionType::Neutral;
  Handle<Character> m_LastTarget;

 protected:
  std::string_view Nozzle() const override { return "Particle_flow"; }
  virtual void Spray();
  /// Makes `target` react, and not again until it has been forgotten.
  void Reach(Character& target);

 private:
  Routine LoopEmotion(float delay);

  RoutineHandle loop_;
};

/// The hand dryer, which ruffles the hair and shuts the eyes.
class HairDryerMovable : public Parfume {
 public:
  DECLARE_TYPE(HairDryerMovable, Parfume);

  void ActionUp(Vec3 pointer) override;
  void Stop();

 protected:
  void Spray() override;

 private:
  Handle<Character> blown_;  ///< Unlike `m_LastTarget`, the loop does not forget it.
};

/// A can that tints hair and beards, the faster the longer it is held.
class HairSpray : public StreamingMount {
 public:
  DECLARE_TYPE(HairSpray, StreamingMount);

  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ChangeColor();

  Color m_Color;
  float m_Delta = 0;  ///< The share of the way to `m_Color` that a frame goes.

 protected:
  std::string_view Nozzle() const override { return "Particle_spray"; }
};

}  // namespace game
