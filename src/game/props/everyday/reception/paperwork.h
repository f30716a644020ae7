#pragma once

// Sheets of paper: what prints them, what colours them in, and what shows them off. A sheet has the tag "Doc"
// and a child "Mask", which hides its colours until the pen has rubbed it away.

#include "game/props/clinic/handling/rubbing_noise.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/lasting_routine.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class UITweener;

/// A tap prints a copy of its child "DocSheet", which pushes the one before it off the tray.
class Printer : public InteractableObject {
 public:
  DECLARE_TYPE(Printer, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

  Handle<UITweener> m_Tween1, m_Tween2, m_Tween3;  ///< Of its moving parts.

 private:
  Routine AnimatePrinter();
  void SweepLight();
  void CreateDoc();
  void PushOffLastDoc();

  Handle<SceneObject> m_WhiteReference, m_DocReference;
  std::vector<Handle<SceneObject>> m_CreatedDocs;  ///< Oldest first.
  Handle<SceneObject> m_LastDoc;                   ///< The newest, until it is taken.
  bool isPlaying = false;
  LastingRoutine printing_;
};

/// Fades the mask of the sheet that it is rubbed across, and scratches as it goes.
class Pen : public InteractableObject {
 public:
  DECLARE_TYPE(Pen, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

 private:
  Handle<AudioSource> m_Audio;
  Handle<Collider> m_Note;
  std::shared_ptr<Material> m_NoteMask;
  Vec3 m_LastPosition;
  RubbingNoise scratching_{0.1f};
};

/// A frame that swallows a sheet, and then looks as that sheet did.
class DocSnapper : public SnapperHolder {
 public:
  DECLARE_TYPE(DocSnapper, SnapperHolder);

  void OnSnapped(Snapper& sheet) override;

 private:
  void ResetMaterial();

  float m_matValue = 0;
};

}  // namespace game
