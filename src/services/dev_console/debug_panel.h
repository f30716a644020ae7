#pragma once

#include <map>

#include "engine/scene/component.h"
#include "services/dev_console/debug_option.h"

namespace engine {
class Text;
}

namespace services {

/// The developer console's scrolling list: a section for each category, in the order of their first use.
class DebugPanel : public Component {
 public:
  DECLARE_TYPE(DebugPanel, Component);

  void Add(const DebugOption& option);

  /// Keeps the values up to date.
  void OnFrame() override;

 private:
  Handle<SceneObject> GridOf(const std::string& category);
  void WireValue(SceneObject& row, const DebugOption& option);

  Handle<SceneObject> list_;
  Handle<SceneObject> section_template_, button_template_, value_template_;

  std::map<std::string, Handle<SceneObject>> grids_;
  std::vector<std::pair<Handle<Text>, std::function<std::string()>>> values_;
};

}  // namespace services
