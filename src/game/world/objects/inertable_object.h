#pragma once

#include "game/world/objects/gravity_object.h"
#include "game/world/objects/recent_motion.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A thing that rolls on when it is flung sideways.
class InertableObject : public GravityObject {
 public:
  DECLARE_TYPE(InertableObject, GravityObject);

  void OnStart() override;
  void OnFrame() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ApplyGravity(bool with_sound) override;
  void DropSound() override;
  void StopMoving() override;

  void AddDragPower(float value) { m_DragPowerList.Add(value); }
  float GetAvarageDragPower() const { return m_DragPowerList.Average(); }
  /// Where the slide will end.
  Vec3 getOffsetPos() const;

  ActionDelegate m_StartRide, m_StopRide;  ///< Each runs once.
  float m_DragPower = 0;                   ///< From -1, leftwards, to 1.
  float m_InitialDragPower = 0;            ///< In the last frame that it was held.
  bool m_CanSlide = false;
  bool m_FreeRide = false;       ///< A holding line on it takes nothing.
  Handle<AudioSource> m_Source;  ///< The rolling sound; its own source unless another is named.

 private:
  bool HasPower() const;
  bool WasFlung() const;
  void Slide();
  void StopRollingSound();

  RecentMotion m_DragPowerList{4};
};

}  // namespace game
