#pragma once

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/physics/collider.h"
#include "services/gui_elements/gui_element.h"

namespace services {

// Elements that stay where they are, and only stop answering touches while hidden.

/// Switches a button.
class GuiButtonBaseDock : public GuiFilterElementBase {
 public:
  DECLARE_TYPE(GuiButtonBaseDock, GuiFilterElementBase);

  void SetVisible(bool visible) override;

 private:
  Handle<Button> m_Button;
};

/// Switches a collider.
class GuiColliderBasedDock : public GuiFilterElementBase {
 public:
  DECLARE_TYPE(GuiColliderBasedDock, GuiFilterElementBase);

  void SetVisible(bool visible) override;

 private:
  Handle<Collider> m_Collider;
};

/// Switches whether an image catches touches.
class GuiImageBasedDock : public GuiFilterElementBase {
 public:
  DECLARE_TYPE(GuiImageBasedDock, GuiFilterElementBase);

  void SetVisible(bool visible) override;

 private:
  Handle<Image> m_PhysicsImage;
};

}  // namespace services
