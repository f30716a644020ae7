#pragma once

#include "game/world/callback.h"
#include "game/world/tweens/display_tweens.h"

namespace game {

/// The number on a scale, beside its `WorldText`. The plate and the holders all count into this one, so a new
/// count ends the last and starts from what is shown.
class ScalesDisplay : public Component {
 public:
  DECLARE_TYPE(ScalesDisplay, Component);

  /// A count that the child walked out on is over when she is back.
  void OnActivated() override;

  /// The count starts after a short pause, and `started` runs then, or as soon as the count is cut short.
  void CountTo(float target, Callback started = {});

  float m_CurrentValue = 0;
  float m_ChangeSpeed = 10;  ///< Units a second.
  bool m_UseTween = false;   ///< `m_TextTween` does the counting, in whole numbers.
  Handle<TweenTextNumber> m_TextTween;

 private:
  Routine AnimateNumbers(float target);
  void Show(float value);

  float target_ = 0;
  Callback started_;
};

}  // namespace game
