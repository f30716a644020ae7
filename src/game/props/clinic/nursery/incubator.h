#pragma once

#include "game/props/clinic/nursery/baby_snapper_holder.h"

namespace engine {
class BoxCollider;
}

namespace game {

class IncubatorLid;

/// The incubator's mattress, which takes a baby only while the lid is open.
class IncubatorSnapperHolder : public BabySnapperHolder {
 public:
  DECLARE_TYPE(IncubatorSnapperHolder, BabySnapperHolder);

  void OnSnapped(Snapper& baby) override;
  void OnReleased(Snapper& baby) override;

  Handle<SceneObject> m_ScreenInfo, m_Monitor;  ///< The screen with a baby, and without.
  Handle<IncubatorLid> m_Lid;

 protected:
  void AddSnappEvent(Snapper& baby) override;
  bool CanTake(const Snapper& baby) const override;

 private:
  void ShowScreen(bool occupied);
};

/// The incubator's hood. While it is closed no finger reaches the baby.
class IncubatorLid : public InteractableObject {
 public:
  DECLARE_TYPE(IncubatorLid, InteractableObject);

  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;
  /// The press on the open lid, which closes it.
  void ActionDown_Open();
  /// The press on the closed lid, which opens it.
  void ActionDown_Closed();
  /// Switches on again what closing switched off.
  void RestoreColliders();

  CustomSoundType m_OpenSound = CustomSoundType::Null, m_CloseSound = CustomSoundType::Null;
  bool m_Open = true;
  Handle<BoxCollider> m_Collider;
  Handle<IncubatorSnapperHolder> m_Holder;

 private:
  void Swing();

  std::vector<Handle<Collider>> m_CollRef;
};

}  // namespace game
