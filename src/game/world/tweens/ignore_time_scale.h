#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// A component with a real-time clock of its own, which ticks in whole milliseconds and by a second at most.
class IgnoreTimeScale : public Component {
 public:
  float realTime() const { return static_cast<float>(mRt); }
  float realTimeDelta() const { return mTimeDelta; }

  void OnActivated() override;

 protected:
  /// The seconds since the last call or the activation.
  float UpdateRealTimeDelta();

 private:
  double mRt = 0;
  double mTimeStart = 0;
  double mActual = 0;  ///< What rounding has left over.
  float mTimeDelta = 0;
  bool mTimeStarted = false;
};

}  // namespace game
