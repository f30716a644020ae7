#pragma once

#include "library/tween/tween_manager.h"

namespace library {

enum class FramePhase { Frame, LateFrame, FixedStep };

/// Steps every playing manager. It comes into being when the first one plays, and survives scene loads.
class TweenManagerRunner : public Component {
 public:
  DECLARE_TYPE(TweenManagerRunner, Component);

  static TweenManagerRunner& instance();
  static bool hasActiveInstance();

  /// The phase whose pass began last.
  FramePhase phase() const { return phase_; }

  /// If its own phase is the one that began last, the manager's current state is shown at once.
  void add(TweenManager& manager);
  void remove(TweenManager& manager) { lookupSet(manager.time).remove(manager); }

  void OnFixedStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  /// The managers of one `TweenTime`, in the order in which they came. They may come and go during a pass:
  /// the last request decides, a newcomer waits for the next pass, and one that has left is not stepped.
  class Tweens {
   public:
    void add(TweenManager& manager);
    void remove(TweenManager& manager);
    void runOn(float delta_time);

   private:
    struct Entry {
      TweenManagerPtr manager;
      bool leaving = false;
    };

    Entry* Find(const TweenManager& manager);
    void Sweep();

    std::vector<Entry> entries_;
    bool any_leaving_ = false;
  };

  Tweens& lookupSet(TweenTime time) { return sets_.at(static_cast<size_t>(time)); }

  std::array<Tweens, 5> sets_;
  FramePhase phase_ = FramePhase::Frame;
};

}  // namespace library
