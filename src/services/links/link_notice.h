#pragma once

#include "engine/scene/component.h"
#include "services/back/dialog_presence.h"
#include "services/services.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class PopAway;

/// Writes out an address that the desktop could not open, so that a grown-up can type it. It lies over every
/// screen, the pages and the parental gate too, since it answers what they led to.
class LinkNotice : public Component {
 public:
  DECLARE_TYPE(LinkNotice, Component);

  /// Makes the notice the first time, and shows it with this address. A mail address loses its "mailto:".
  static void Show(const std::string& url);

  void OnCreate() override;

 private:
  void Tell(const std::string& url);
  void Close();

  Handle<Text> _address;
  Handle<Button> _okButton;
  Handle<PopAway> _closing;
  DialogPresence presence_{"LinkNotice"};
};

}  // namespace services
