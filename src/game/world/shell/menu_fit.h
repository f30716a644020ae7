#pragma once

#include "engine/gui/rect_transform.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

/// Fits the menu's landscape to the window at both ends of its zoom. Each end shows a rectangle of the
/// landscape whole, clear of a margin at the screen's sides for the corner buttons, and as large as the
/// authored zoom lets it be; a narrow window zooms out, and the entrances follow the building. It fits again
/// whenever the window changes.
class MenuFit : public Component {
 public:
  DECLARE_TYPE(MenuFit, Component);

  /// What one end of the zoom must show.
  struct View {
    DECLARE_TYPE(View);

    Rect picture;      ///< In the landscape's own units.
    float margin = 0;  ///< GUI units kept free at the left and the right.
  };

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  /// The landscape's scale and position at which `view` fits, from those authored for it.
  std::pair<Vec3, Vec3> Fitted(const View& view, Vec3 scale, Vec3 position) const;
  void Fit();

  Handle<SceneObject> m_Stage;  ///< Its scale is GUI units to a unit of the scenery.
  Handle<TweenScale> m_Scale;
  Handle<TweenLocalPosition> m_Position;
  Handle<RectTransform> m_Entrances;  ///< Placed on the building as it is at the authored end of the zoom.
  View m_Title, m_Floors;

  Vec3 title_scale_, title_position_, floors_scale_, floors_position_;
  Vec2 entrances_position_;
  Vec2 fitted_for_;
};

}  // namespace game
