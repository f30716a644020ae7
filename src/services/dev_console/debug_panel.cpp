/*
 * Builds the console's rows from templates and keeps their values current. Each option becomes a
 * button or a value row in its category's grid, and value rows also leave their text and reader in
 * a list that is gone through every frame.
 */
#include "services/dev_console/debug_panel.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"

namespace services {
namespace {

/// A copy that is called `name`, and shows that in its first text.
Handle<SceneObject> AddNamed(const SceneObject& original, Handle<SceneObject> parent,
                             const std::string& name) {
  const Handle<SceneObject> copy = Instantiate(original, parent);
  copy->SetName(name);
  copy->GetComponentInChildren<Text>(Inactive::Include)->SetText(name);
  return copy;
}

}  // namespace

DEFINE_TYPE(DebugPanel) {
  FIELD(list_);
  FIELD(section_template_);
  FIELD(button_template_);
  FIELD(value_template_);
}

void DebugPanel::Add(const DebugOption& option) {
  const auto row =
      AddNamed(option.press ? *button_template_ : *value_template_, GridOf(option.category), option.name);
  if (option.press) {
    row->GetComponent<Button>()->on_click.Add(option.press);
  } else {
    WireValue(*row, option);
  }
}

Handle<SceneObject> DebugPanel::GridOf(const std::string& category) {
  // For a new category the lookup inserts a null handle, which the next line fills in place
  // through the reference.
  Handle<SceneObject>& grid = grids_[category];
  if (!grid) grid = AddNamed(*section_template_, list_, category)->Find("Grid");
  return grid;
}

void DebugPanel::WireValue(SceneObject& row, const DebugOption& option) {
  values_.emplace_back(row.Find("Value")->GetComponent<Text>(), option.read);
  for (const int direction : {-1, 1}) {
    SceneObject& key = *row.Find(direction < 0 ? "Less" : "More");
    // An option without `step` has both keys switched off, as calling the empty function would
    // throw.
    key.SetActive(option.step != nullptr);
    key.GetComponent<Button>()->on_click.Add(std::bind_front(option.step, direction));
  }
}

void DebugPanel::OnFrame() {
  for (const auto& [text, read] : values_) text->SetText(read());
}

}  // namespace services
