#pragma once

#include "engine/gui/rect_transform.h"
#include "library/reactive/rx_ref.h"
#include "library/util/instance_behaviour.h"
#include "services/back/back_manager.h"

namespace services {

class GuiImageBasedTweenDock;
enum class SocialButtonLink;

/// The area for parents, which slides in from the right once the gate is passed. Its links do not ask again.
class GrownUps : public InstanceBehaviour<GrownUps> {
 public:
  DECLARE_TYPE(GrownUps, InstanceBehaviour);

  /// Asks at the gate first.
  void Open();
  /// A request to open is ignored until the panel has slid all the way out.
  void ShowDialog(bool show);
  void OnBack();
  /// True from the start of the slide in to the end of the slide out.
  IRxVal<bool> dialogEnabled() const { return _dialogEnabled; }

  void FacebookLike() const;
  void WebsiteOpen() const;
  void InstagramLike() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  Vec3 ParkedPosition() const { return {m_Panel->Size().x, 0, 0}; }
  void OnSlidOut();
  void Follow(SocialButtonLink link) const;
  /// Fits the scrolling content to its children while their layout settles.
  Routine RescaleMethod();

  Handle<RectTransform> m_Panel, m_SlideContent;
  RxRef<bool> _dialogEnabled{false};
  BackEntityPtr m_Back;
};

/// The menu's way to the grown-ups area.
class GrownUpsIcon : public InstanceBehaviour<GrownUpsIcon> {
 public:
  DECLARE_TYPE(GrownUpsIcon, InstanceBehaviour);

  void OpenGrownUps();

  void OnCreate() override;

 private:
  std::vector<Handle<GuiImageBasedTweenDock>> _dock;
};

}  // namespace services
