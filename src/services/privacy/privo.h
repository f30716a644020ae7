#pragma once

#include "services/privacy/box_group.h"

namespace library {
class UIButton;
}

namespace services {

namespace Privo {

/// The page that the seal leads to.
std::string ZELVI_URL();

}  // namespace Privo

/// The privacy seal: a picture that leads, through the gate, to a page about the studio's care for privacy.
class PrivoSeal : public Component {
 public:
  DECLARE_TYPE(PrivoSeal, Component);

  /// Wires the seal for as long as it lives.
  void Init(Handle<IKidLock> kid_lock);

 private:
  Handle<UIButton> _button;
};

/// The part of the privacy policy that explains the seal.
class PrivoPrivacySection : public Component {
 public:
  DECLARE_TYPE(PrivoPrivacySection, Component);

  /// Makes a section, which reports its folding until the result is disposed.
  static IDisposable Instantiate(Handle<SceneObject> container, Handle<IKidLock> kid_lock,
                                 std::function<void()> on_visibility_changed);

 private:
  Handle<PopupPageBoxGroupSimple> _privoBoxGroup;
  std::vector<Handle<PrivoSeal>> _seals;
  std::unique_ptr<PopupPageBoxGroupSimple::Init> box_;
};

}  // namespace services
