#pragma once

// X-ray pictures: the printer that makes them, and the lightbox that shows them.

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/custody.h"
#include "game/world/objects/gravity_object.h"

namespace game {

/// A printed picture. It lies flat where it lands, and stands upright in the hand.
class XRayPhoto : public GravityObject {
 public:
  DECLARE_TYPE(XRayPhoto, GravityObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  /// Also ends a slide out of the printer or onto the lightbox.
  void StopMoving() override;

  void SetTransparent(bool value);

 private:
  SceneObject& m_PhotoSprite() const;
  void LieDown();
};

/// Prints what the x-ray camera sees, three times in all. Its children are "XRay_Photo", the inactive blank,
/// and "TweenTarget", to which a print slides.
class XrayPrinter : public InteractableObject {
 public:
  DECLARE_TYPE(XrayPrinter, InteractableObject);
  static constexpr int MAX_PHOTO_COUNT = 3;

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  Handle<SceneObject> m_PrinterLights;  ///< While they show, the table is empty and nothing is printed.
  SpritePtr m_XRayTexture;
  std::vector<Handle<UITweener>> m_Tweens;  ///< Played at every press.
  int currentPhotoCount = 0;

 private:
  Handle<SceneObject> CreatePhoto();

  Handle<SceneObject> m_PhotoReference, m_TweenTarget;
};

/// The lightbox. It holds any number of pictures, each in front of the last, and a touch switches its light.
/// It must not be scaled.
class XrayBoard : public InteractableObject, public IKeeper {
 public:
  DECLARE_TYPE(XrayBoard, InteractableObject);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void LetGoOf(SceneObject& thing) override;

  float m_minDistance = 1;
  float m_TransitionSpeed = 0.4f;  ///< Seconds of a picture's slide.
  CustomSoundType m_SnapSound = CustomSoundType::SnapSound;
  Handle<SceneObject> m_XScreen;
  AudioClipPtr m_SoundOn, m_SoundOff;
  bool m_On = false;

 private:
  void AddSnappEvent(XRayPhoto& photo);
  void RemoveSnapDelegate(XRayPhoto& photo);
  void SnapDelegate(XRayPhoto& photo);
  void ReleaseSnap(XRayPhoto& photo);
  void MoveToHolder(SceneObject& photo);
  void PlaySnapSound();

  int m_SnappCount = 0;
  ContactRecheck m_Timer{0.7f};
  Handle<Collider> m_Collider;
  Handle<AudioSource> m_Audio;
};

}  // namespace game
