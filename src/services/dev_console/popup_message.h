#pragma once

#include "engine/scene/component.h"
#include "services/services.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class PopAway;

/// The box in which the developer console shows a result.
class PopupMessage : public Component {
 public:
  DECLARE_TYPE(PopupMessage, Component);

  enum class MessageStyle { Default, Success, Error };

  void Show(const std::string& title, const std::string& description, MessageStyle style);

  void OnCreate() override;

 private:
  Handle<Text> _title, _description;
  Handle<Button> _okButton;
  Handle<PopAway> _closing;
};

}  // namespace services
