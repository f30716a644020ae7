#pragma once

#include "library/functional/option.h"
#include "library/util/min_max.h"
#include "services/gui_elements/docks.h"

namespace services {

// Elements that slide in and out. They stop answering touches as they set off, and answer again once they
// are all the way in.

/// Slides a button.
class GuiButtonBasedTweenDock : public GuiButtonBaseDock {
 public:
  DECLARE_TYPE(GuiButtonBasedTweenDock, GuiButtonBaseDock);

  void SetVisible(bool visible) override;

 private:
  void ResetToHidden() override { m_Transform->SetLocalPosition(m_Hidden); }

  Handle<SceneObject> m_Transform;
  Vec3 m_Hidden, m_Visible;
  float m_Time = 0;
};

/// Slides something with a collider, and is slow to come back.
class GuiPhysicsBasedTweenDock : public GuiFilterElementBase {
 public:
  DECLARE_TYPE(GuiPhysicsBasedTweenDock, GuiFilterElementBase);

  void SetVisible(bool visible) override;
  virtual void OnFinish(bool visible);

 private:
  void ResetToHidden() override { m_Transform->SetLocalPosition(m_Hidden); }

  Handle<SceneObject> m_Transform;
  Vec3 m_Hidden, m_Visible;
  float m_Time = 0;
  Handle<Collider> m_Collider;
};

/// What the sliding image docks share: they may also switch an object off while they are out of sight.
class SlidingImageDock : public GuiImageBasedDock {
 public:
  DECLARE_TYPE(SlidingImageDock, GuiImageBasedDock);

  void SetVisible(bool visible) override;

 protected:
  virtual void Slide(bool visible, std::function<void()> on_arrival) = 0;
  void ResetToHidden() override { SetObjectActive(false); }

  bool disable_if_hidden_ = false;
  Handle<SceneObject> object_to_disable_;

 private:
  void SetObjectActive(bool active) const;
};

/// Slides an image between two local positions.
class GuiImageBasedTweenDock : public SlidingImageDock {
 public:
  DECLARE_TYPE(GuiImageBasedTweenDock, SlidingImageDock);

  void SetVisiblePos(Vec3 position) { visiblePositionOverride = Some(position); }
  void SetHiddenPos(Vec3 position) { hiddenPositionOverride = Some(position); }
  Vec3 currentVisiblePosition() const { return visiblePositionOverride.GetOrElse(m_Visible); }
  Vec3 currentHiddenPosition() const { return hiddenPositionOverride.GetOrElse(m_Hidden); }

 private:
  void Slide(bool visible, std::function<void()> on_arrival) override;
  void ResetToHidden() override;

  Handle<SceneObject> m_Transform;
  Vec3 m_Hidden, m_Visible;
  float m_Time = 0;
  Option<Vec3> visiblePositionOverride, hiddenPositionOverride;
};

/// The same, and larger on a longer screen.
class GuiImageBasedTweenDockWithResize : public GuiImageBasedTweenDock {
 public:
  DECLARE_TYPE(GuiImageBasedTweenDockWithResize, GuiImageBasedTweenDock);

  void OnCreate() override;

 private:
  MinMaxFloat _minMaxPopupScale{1, 1.35f};
  MinMaxFloat _verticalMultiplier{1.1f, 0.95f};
  Handle<RectTransform> _transformToScale;
  MinMaxFloat _minMaxAspectRatio{1.3333f, 2.3333f};
};

/// Slides an image between two anchored positions, in a fixed time.
class GuiImageBasedAnchoredPositionDock : public SlidingImageDock {
 public:
  DECLARE_TYPE(GuiImageBasedAnchoredPositionDock, SlidingImageDock);

  /// How far what it slides has still to go, in the world, to stand all the way in.
  Vec2 ToShown() const;

 private:
  void Slide(bool visible, std::function<void()> on_arrival) override;
  void ResetToHidden() override;

  Handle<RectTransform> _transform;
  Vec2 _hidden, _visible;
  float _duration = 0;
};

}  // namespace services
