#include "engine/gui/follow_text_direction.h"

#include "engine/gui/text.h"

namespace engine {

DEFINE_TYPE(FollowTextDirection) {
  FIELD(text);
}

void FollowTextDirection::OnArrangeHorizontal() {
  if (text && text->GetLayout().right_to_left != mirrored_) Mirror();
}

void FollowTextDirection::Mirror() {
  RectTransform& rect = GetRectTransform();
  const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), position = rect.AnchoredPosition();
  rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  rect.SetPivot({1 - rect.Pivot().x, rect.Pivot().y});
  rect.SetAnchoredPosition({-position.x, position.y});
  mirrored_ = !mirrored_;
}

}  // namespace engine
