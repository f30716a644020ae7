#pragma once

#include "engine/scene/component.h"
#include "library/library.h"
#include "services/services.h"

namespace services {

/// Something that hears of every change in the `GuiElementsManager`.
class GuiElementBase : public Component {
 public:
  DECLARE_TYPE(GuiElementBase, Component);

  virtual void Refresh() {}
};

/// An element that shows while nobody hides its key or its group's.
class GuiFilterElementBase : public GuiElementBase {
 public:
  DECLARE_TYPE(GuiFilterElementBase, GuiElementBase);

  void Refresh() override;
  void OnStart() override { Appear(); }
  void OnActivated() override { Appear(); }
  virtual void SetVisible(bool /*visible*/) {}

 protected:
  /// A sliding element jumps out of sight here, to come in from there.
  virtual void ResetToHidden() {}

 private:
  void Appear();

  std::string m_Key, m_GroupKey;
};

}  // namespace services
