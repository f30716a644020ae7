#pragma once

#include "game/props/clinic/handling/patient.h"
#include "game/props/clinic/x_ray/x_ray_table.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

namespace game {

/// The dentist's chair. Its patient rides on the child "Chair_Main", and can be x-rayed there.
class DentistChairSnapper : public XRaySnapper {
 public:
  DECLARE_TYPE(DentistChairSnapper, XRaySnapper);

  void OnStart() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Rect m_ColliderSettings;
  bool m_ChangeTexture = false;  ///< The x-ray shows the organs, or a pregnant patient's baby.
  SpritePtr m_Organs, m_Baby;

 protected:
  void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) override;

 private:
  Handle<SceneObject> m_MovingPart;
  ColliderSwap m_InitColliderSettings;
  std::shared_ptr<Material> m_BodyMaterial;
};

/// A button that runs one of the chair's motors while it is held. Let go at an end, it turns round.
class DentistChairButton : public InteractableObject {
 public:
  DECLARE_TYPE(DentistChairButton, InteractableObject);
  enum class MoveDirection { Down = -1, None, Up };

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  float m_Speed = 0.1f;  ///< Of `m_Value`, in a second.
  float m_Value = 0;

 protected:
  /// Moves `m_Value` on by a frame. Past its end it stops the motor instead, and gives false.
  bool Advance(bool rising);

  MoveDirection m_MovingDirection = MoveDirection::Up, m_NextDirection = MoveDirection::None;
  Handle<AudioSource> m_Audio;
};

/// Raises and lowers the seat, which is highest at the start of the animator's state "Height".
class DentistChairHeight : public DentistChairButton {
 public:
  DECLARE_TYPE(DentistChairHeight, DentistChairButton);
  DentistChairHeight() { m_Value = 0.1f; }

  void OnStart() override;
  void OnActivated() override { ShowHeight(); }
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<Animator> m_Anim;

 private:
  void ShowHeight();
  void Step();
  Routine Nudge();
};

/// Tilts the back of the chair that is its parent, and the patient with it.
class DentistChairRotate : public DentistChairButton {
 public:
  DECLARE_TYPE(DentistChairRotate, DentistChairButton);
  DentistChairRotate() { m_Value = 0.5f; }

  void OnStart() override;
  void OnActivated() override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

 private:
  void ShowTilt();

  Handle<AnimationSnapper> m_Snapper;
  Handle<Animator> m_Anim;
};

}  // namespace game
