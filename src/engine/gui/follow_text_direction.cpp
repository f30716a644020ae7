/*
 * One app-wide record holds the app's direction and the active followers. A change of direction
 * only marks their layouts dirty; the mirroring is done in `OnArrangeHorizontal`, which reads the
 * direction afresh and passes it to the rectangle, the objects within and the scale.
 */
#include "engine/gui/follow_text_direction.h"

#include "engine/base/app_wide.h"
#include "engine/gui/text.h"

namespace engine {
namespace {

struct AppDirection {
  bool right_to_left = false;
  std::vector<Handle<FollowTextDirection>> followers;
};

/// Stops at the objects that follow a direction of their own, and mirrors inactive ones too, so that they
/// show mirrored when they come.
void MirrorWithin(const SceneObject& object, bool mirrored) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (child.GetComponent<FollowTextDirection>()) continue;
    if (const auto rect = child.GetComponent<RectTransform>()) rect->SetMirrored(mirrored);
    MirrorWithin(child, mirrored);
  }
}

}  // namespace

DEFINE_TYPE(FollowTextDirection) {
  FIELD(text);
  FIELD(children);
  FIELD(flip);
}

bool FollowTextDirection::AppRightToLeft() {
  return AppWide<AppDirection>().right_to_left;
}

void FollowTextDirection::SetAppRightToLeft(bool right_to_left) {
  AppDirection& app = AppWide<AppDirection>();
  // Setting the same direction again costs no new layout.
  if (std::exchange(app.right_to_left, right_to_left) == right_to_left) return;
  for (const auto& follower : app.followers) {
    if (follower) follower->MarkLayoutDirty();
  }
}

void FollowTextDirection::OnActivated() {
  AppWide<AppDirection>().followers.emplace_back(this);
  Widget::OnActivated();
}

void FollowTextDirection::OnDeactivated() {
  std::erase_if(AppWide<AppDirection>().followers, [this](const Handle<FollowTextDirection>& follower) {
    // Handles whose follower is gone are cleared out on the same occasion.
    return !follower || follower == this;
  });
  Widget::OnDeactivated();
}

bool FollowTextDirection::RightToLeft() const {
  return text ? text->GetLayout().right_to_left : AppRightToLeft();
}

void FollowTextDirection::OnArrangeHorizontal() {
  const bool mirrored = RightToLeft();
  GetRectTransform().SetMirrored(mirrored);
  if (children) MirrorWithin(Owner(), mirrored);
  if (flip) Flip(mirrored);
}

void FollowTextDirection::Flip(bool flipped) {
  Vec3 scale = Owner().LocalScale();
  // The sign is set, not toggled, because arranging can happen again and again: a scale of -2 that
  // is flipped once more stays -2, and unflipped becomes 2.
  scale.x = std::abs(scale.x) * (flipped ? -1.f : 1.f);
  Owner().SetLocalScale(scale);
}

}  // namespace engine
