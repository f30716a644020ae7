#pragma once

#include "engine/animation/puppet.h"

namespace engine {

/// Base of the components that play clips. A running one is advanced once a frame; a disabled one leaves its
/// pose.
class Puppeteer : public Component {
 public:
  DECLARE_TYPE(Puppeteer, Component);
  static constexpr bool kWakesFirst = true;

  /// Moves on by `seconds` and poses the objects, running or not.
  virtual void Advance(float seconds) = 0;

 protected:
  void OnActivated() override;

  Puppet puppet_;

 private:
  class Troupe;

  bool in_troupe_ = false;
};

}  // namespace engine
