#pragma once

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "services/services.h"

namespace services {

/// One app in the more-apps panel: the featured block, or a row.
class MoreAppsButton : public Component {
 public:
  DECLARE_TYPE(MoreAppsButton, Component);

  struct App {
    std::string name, description_key, store_url, video_id;
    SpritePtr icon;
  };

  /// Shows the app, and has the buttons lead to its store page and its video.
  void Present(const App& app) const;

  Handle<Text> m_AppName, m_Description;
  Handle<Image> m_Icon, m_FeaturedImage;
  Handle<Button> m_Open, m_WatchVideo;
};

/// Asks the parental gate, and then reports `event`, if there is one, and opens the address. Any but a web
/// address is an error.
void OpenServerLink(const std::string& url, const std::string& event = "");

}  // namespace services
