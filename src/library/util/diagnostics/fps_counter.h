#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "library/library.h"

namespace engine {
class Text;
}

namespace library {

/// Shows testers the frame rate, in the screen's upper left corner.
class FpsCounter : public Component {
 public:
  DECLARE_TYPE(FpsCounter, Component);

  static constexpr size_t FRAME_COUNT_TO_AVERAGE_FROM = 10;
  static constexpr float UPDATE_INTERVAL = 1;

  /// Makes the app's counter, unless there is one.
  static void Instantiate();

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine Refresh(Handle<Text> label);

  std::deque<float> frameTimes;  ///< The rates of the latest frames.
};

}  // namespace library
