/*
 * Takes a picture of each template by itself and saves it as a PNG under the template's name.
 * ShootTemplates gives each one a new set, in which StillLifeOf places a copy stripped of
 * behaviour. GUI templates are then shot as a whole screen and the others as just the area they
 * draw.
 */
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/graphic.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/bounds.h"
#include "engine/scene/stagehand.h"
#include "engine/scene/templates.h"
#include "tools/playtest/command.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

constexpr float kMargin = 0.3f;
constexpr float kPixelsPerUnit = 108;
constexpr float kLongestSide = 4000;
constexpr Color kPaper{0.93f, 0.95f, 0.97f};

// Components that fail this test are destroyed in the copy, so a new kind that affects the picture
// has to be added here to show in the shots.
bool ShapesThePicture(const Handle<Component>& component) {
  return component.As<Renderer>() || component.As<RectTransform>() || component.As<Widget>() ||
         component.As<CanvasGroup>() || component.As<DropShadow>();
}

/// An active copy without its behaviour, which would look for a game that is not there.
SceneObject& StillLifeOf(const SceneObject& original, SceneObject& parent) {
  SceneObject& copy = Stagehand::Clone(original, &parent);
  // The behaviour has to go before the copy is activated and finished below. Inactive children are
  // searched too, or theirs would stay in the copy.
  for (const auto& component : copy.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (!ShapesThePicture(component)) DestroyImmediate(component);
  }
  copy.SetActive(true);
  Stagehand::Finish(copy);
  Engine::Step();
  return copy;
}

/// The whole screen, as it would be with nothing else on it.
Bitmap ShootGui(Painter& painter, const SceneObject& original, SceneObject& set) {
  set.AddComponent<Camera>()->background = kPaper;
  set.AddComponent<RectTransform>();
  set.AddComponent<Canvas>();
  StillLifeOf(original, set);
  return painter.Screenshot();
}

/// Empty if the template draws nothing.
Bitmap ShootThing(Painter& painter, const SceneObject& original, SceneObject& set) {
  const std::optional<Rect> bounds = DrawnBounds(StillLifeOf(original, set));
  if (!bounds) return {};
  const Rect area = Grown(*bounds, kMargin);
  // Small things get 108 pixels per unit. An area whose longer side is 50 units gets 4000 / 50 =
  // 80 instead, which keeps the picture within 4000 pixels.
  return painter.Photograph(area, std::min(kPixelsPerUnit, kLongestSide / std::max(area.width, area.height)),
                            kPaper);
}

void ShootTemplates(const std::filesystem::path& folder) {
  Studio studio;
  Engine::SetPlaying(false);
  for (const std::string& name : Resources::ListDocuments("templates")) {
    const SceneObject& original = Templates::Get(name);
    const Handle<SceneObject> set = SceneObject::Create("Set");
    // A RectTransform on the template's own root is what marks it as GUI; one further down does
    // not count.
    const auto shoot = original.GetComponent<RectTransform>() ? ShootGui : ShootThing;
    const Bitmap picture = shoot(studio.painter, original, *set);
    if (!picture.Empty()) SavePicture(picture, folder / (name + ".png"));
    // The set has to be gone before the next round, since ShootGui takes the whole screen and
    // would show what is left on it.
    DestroyImmediate(set);
  }
  ResetAppWide();
}

const Rows<ShotSeries> kSeries{{"templates", ShootTemplates}};

}  // namespace
}  // namespace playtest
