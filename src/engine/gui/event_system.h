#pragma once

#include <optional>
#include <span>

#include "engine/gui/pointer_events.h"

/// Hands the touches and the mouse to the GUI, at the input stage of every frame.
namespace engine::EventSystem {

/// A canvas calls this when it wakes; calling it again changes nothing.
void Start();

/// Whether the newest touch or, with no touch, the mouse is over the GUI in this frame. The frame of a
/// release counts.
bool IsPointerOverGui();
/// The same for one finger.
bool IsPointerOverGui(int finger_id);

/// The object that a press at this pixel would land on; empty when it would reach the world.
Handle<SceneObject> HitAt(Vec2 pixel);
/// The same for many pixels, with one walk through each canvas for every few of them: `hits[i]` is for
/// `pixels[i]`.
void HitAt(std::span<const Vec2> pixels, std::span<Handle<SceneObject>> hits);
/// A pixel at which a press lands on `object` or within it, as central as can be found; none if it is hidden
/// or covered.
std::optional<Vec2> FindPressPoint(const SceneObject& object);

}  // namespace engine::EventSystem
