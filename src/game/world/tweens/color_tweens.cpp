/*
 * Gathers, for several kinds of tween, pointers to the colours that each one drives. ColorTween
 * empties its list and calls Collect anew for each read and write, so a target's pointer is not
 * relied on between calls.
 */
#include "game/world/tweens/color_tweens.h"

#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace game {
namespace {

void AddColorOf(auto* target, std::vector<Color*>& colors) {
  if (target) colors.push_back(&target->color);
}

}  // namespace

DEFINE_TYPE(TweenSpriteColor) {}
void TweenSpriteColor::Collect(std::vector<Color*>& colors) const {
  AddColorOf(sprite_.Of(*this), colors);
}

DEFINE_TYPE(TweenMaterialColor) {}
void TweenMaterialColor::Collect(std::vector<Color*>& colors) const {
  if (Renderer* renderer = renderer_.Of(*this)) AddColorOf(renderer->SharedMaterial().get(), colors);
}

DEFINE_TYPE(TweenTextColor) {}
void TweenTextColor::Collect(std::vector<Color*>& colors) const {
  // The image goes in first, so on an object with both, its colour is the one read, and the text
  // then takes the same value.
  AddColorOf(image_.Of(*this), colors);
  AddColorOf(text_.Of(*this), colors);
}

DEFINE_TYPE(TweenMeshTextColor) {}
void TweenMeshTextColor::Collect(std::vector<Color*>& colors) const {
  AddColorOf(text_.Of(*this), colors);
}

DEFINE_TYPE(TweenUIArrayColor) {
  FIELD(mImage);
}
void TweenUIArrayColor::Collect(std::vector<Color*>& colors) const {
  for (const Handle<Image>& image : mImage) AddColorOf(image.Get(), colors);
}

}  // namespace game
