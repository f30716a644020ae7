#include "game/world/shell/menu_fit.h"

namespace game {

DEFINE_TYPE(MenuFit::View) {
  FIELD(picture);
  FIELD(margin);
}

DEFINE_TYPE(MenuFit) {
  FIELD(m_Stage);
  FIELD(m_Scale);
  FIELD(m_Position);
  FIELD(m_Entrances);
  FIELD(m_Title);
  FIELD(m_Floors);
}

void MenuFit::OnCreate() {
  title_scale_ = m_Scale->from;
  floors_scale_ = m_Scale->to;
  title_position_ = m_Position->from;
  floors_position_ = m_Position->to;
  entrances_position_ = m_Entrances->AnchoredPosition();
}

void MenuFit::OnLateFrame() {
  const Vec2 screen = m_Entrances->Owner().Parent()->GetComponent<RectTransform>()->Size();
  if (screen != fitted_for_ && screen.x > 0 && screen.y > 0) {
    fitted_for_ = screen;
    Fit();
  }
}

std::pair<Vec3, Vec3> MenuFit::Fitted(const View& view, Vec3 scale, Vec3 position) const {
  const float units = m_Stage->LocalScale().x;
  const Vec2 screen = fitted_for_ / units;
  const Vec2 room = screen - Vec2(2 * view.margin / units, 0);
  const Vec2 size = view.picture.Size();
  const float zoom = std::max(std::min({scale.x, room.x / size.x, room.y / size.y}), 0.01f);

  // The picture's middle stays where it was authored, unless that would put the picture beyond the room.
  const Vec2 middle = view.picture.Center();
  Vec2 shift = Vec2(position) + middle * (scale.x - zoom);
  const Vec2 slack = glm::max((room - size * zoom) / 2.f, 0.f);
  shift = glm::clamp(shift + middle * zoom, -slack, slack) - middle * zoom;
  return {Vec3(zoom, zoom, scale.z), Vec3(shift, position.z)};
}

void MenuFit::Fit() {
  std::tie(m_Scale->from, m_Position->from) = Fitted(m_Title, title_scale_, title_position_);
  std::tie(m_Scale->to, m_Position->to) = Fitted(m_Floors, floors_scale_, floors_position_);

  // The entrances lie on the building as it was authored to be at the end of the zoom.
  const float units = m_Stage->LocalScale().x, shrink = m_Scale->to.x / floors_scale_.x;
  SceneObject& entrances = m_Entrances->Owner();
  entrances.SetLocalScale({shrink, shrink, 1});
  m_Entrances->SetAnchoredPosition(entrances_position_ +
                                   units * (Vec2(m_Position->to) - Vec2(floors_position_) * shrink));

  // A zoom at rest shows its new ends at once; one under way heads for them.
  for (UITweener* tween :
       {static_cast<UITweener*>(m_Scale.Get()), static_cast<UITweener*>(m_Position.Get())}) {
    if (!tween->IsEnabled()) tween->Sample(tween->tweenFactor(), false);
  }
}

}  // namespace game
