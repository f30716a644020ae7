#pragma once

#include "engine/gui/layout.h"
#include "engine/gui/widget.h"

namespace engine {

/// Gives its object the size that its text, picture or group prefers.
class ContentSizeFitter : public Widget, public ILayoutSelfController {
 public:
  DECLARE_TYPE(ContentSizeFitter, Widget);

  void OnArrangeHorizontal() override;
  void OnArrangeVertical() override;

  bool horizontal = false;
  bool vertical = true;

 private:
  void Fit(Axis axis) const;
};

}  // namespace engine
