#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace bake {

/// How a sprite's pixels cover what lies under them.

/// The outline of a sprite's pixels (rows from the top): the box around all that shows with its corners cut
/// at 45 degrees, widened by as far as filtering reaches at the smallest size that the pages are shrunk to.
/// None where it would save too little to pay for its extra corners.
engine::Outline OutlineOf(const engine::Bitmap& pixels);
/// The largest upright rectangles of a sprite's pixels (rows from the top) within its outline, the largest
/// first, within which every sample, at any size that the pages are shrunk to, is wholly clear; only those
/// large enough that drawing around them saves more than their extra corners cost.
engine::Holes HolesOf(const engine::Bitmap& pixels, const engine::Outline& outline);
/// The largest upright rectangle of a sprite's pixels (rows from the top) within which every sample, at any
/// size that the pages are shrunk to, is wholly opaque, as fractions of the sprite from its lower left
/// corner; empty if there is none. Beyond its edges a sprite repeats them, as on its page.
engine::Rect OpaqueBoxOf(const engine::Bitmap& pixels);

}  // namespace bake
