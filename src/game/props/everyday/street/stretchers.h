#pragma once

#include "game/props/clinic/handling/patient.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/holders/snapper.h"
#include "game/world/objects/inertable_object.h"

// What carries a patient on wheels.

namespace game {

/// Base of the narrow beds, which give whoever lies on them a touch area to match.
class PatientCouch : public CustomParentAnimationSnapper {
 public:
  DECLARE_TYPE(PatientCouch, CustomParentAnimationSnapper);

  std::string GetStateName(bool /*snap*/) override { return m_LastState = m_StateName2; }
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

 private:
  std::string m_StateName2, m_LastState;
  Rect m_ColliderSettings;  ///< A box collider's offset and size.
  ColliderSwap m_InitColliderSettings;
};

/// The bed of the rolling stretcher. On the stretcher's own object, it ties that to its patient's tether.
class StretchersAnimationSnapper : public PatientCouch {
 public:
  DECLARE_TYPE(StretchersAnimationSnapper, PatientCouch);
};

/// The rolling stretcher. Its legs do not fold.
class Stretchers : public InertableObject {
 public:
  DECLARE_TYPE(Stretchers, InertableObject);

  void ChangeState(int /*which*/) {}
  void AnimateDown() {}
  void AnimateUp() {}

  Handle<StretchersAnimationSnapper> m_inner;
};

/// Lets the ambulance's slot take the stretcher.
class StrechersSnapper : public Snapper {
 public:
  DECLARE_TYPE(StrechersSnapper, Snapper);
};

/// Turns a wheelchair's wheels while it glides.
class WheelChair : public Component {
 public:
  DECLARE_TYPE(WheelChair, Component);

  void OnFrame() override;

 private:
  Handle<InertableObject> m_mainScript;
  Handle<SceneObject> m_rW, m_lW;
  float m_rotationSpeed = 0;  ///< Degrees a frame at full power.
};

}  // namespace game
