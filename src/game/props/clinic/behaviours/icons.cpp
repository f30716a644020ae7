/*
 * Turns an enum value into a picture from a lazily made list, and passes it to the one SetIcon
 * that takes a picture, whose body is empty.
 */
#include "game/props/clinic/behaviours/icons.h"

namespace game {
namespace {

/// Made when first asked for, like the marks themselves.
const std::vector<IconManager::Picture>& labelIcons() {
  // The count must cover LabelIcon, whose values are used as indexes: Gray is 0 and Purple 7.
  static const auto icons = IconManager::GetTextures("label", "", 0, 8);
  return icons;
}
const std::vector<IconManager::Picture>& largeIcons() {
  // Sixteen for Icon: circles take 0 to 7, diamonds 8 to 15. A value beyond the list makes at()
  // throw.
  static const auto icons = IconManager::GetTextures("dot", "_large", 0, 16);
  return icons;
}

}  // namespace

void IconManager::SetIcon(SceneObject& object, LabelIcon icon) {
  SetIcon(object, labelIcons().at(static_cast<size_t>(icon)));
}

void IconManager::SetIcon(SceneObject& object, Icon icon) {
  SetIcon(object, largeIcons().at(static_cast<size_t>(icon)));
}

void IconManager::SetIcon(SceneObject&, Picture) {}

void IconManager::RemoveIcon(SceneObject& object) {
  SetIcon(object, Picture());
}

std::vector<IconManager::Picture> IconManager::GetTextures(std::string_view, std::string_view, int,
                                                           int count) {
  return std::vector<Picture>(count);
}

}  // namespace game
