#pragma once

#include "engine/scene/component.h"
#include "services/services.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

class PopAway;

/// Ten keys, and a dot for each digit typed. It closes after the last digit, right or wrong.
class PinPad : public Component {
 public:
  DECLARE_TYPE(PinPad, Component);

  /// Shows `message` as it stands, untranslated, as the platform's own PIN entry does. `on_entered` learns
  /// whether the PIN was right. Cancelling counts as wrong.
  void Ask(std::string pin, std::string message, std::function<void(bool correct)> on_entered);

  void OnCreate() override;

 private:
  void Type(const std::string& digit);
  void Finish();
  void ShowDots() const;

  Handle<SceneObject> keys_;  ///< Its children are buttons named by their digit.
  Handle<Text> message_;
  std::vector<Handle<Image>> dots_;
  Handle<PopAway> closing_;
  Color typed_color_, waiting_color_;

  std::string pin_, typed_;
  std::function<void(bool)> on_entered_;
};

}  // namespace services
