/*
 * Measures a smoothed frame time in OnFrame and writes it, with the rate that follows from it, in
 * DrawOverlay.
 */
#include "game/world/scenery/show_fps.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

namespace game {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr Vec2 kLabelSize(100, 30);

}  // namespace

DEFINE_TYPE(ShowFPS) {}

void ShowFPS::OnFrame() {
  // Moves a tenth of the way to each new sample: from 0.016, a frame of 0.116 gives 0.026.
  m_DeltaTime = Lerp(m_DeltaTime, Time::UnscaledDelta(), kSmoothing);
  m_MiliSec = 1000 * m_DeltaTime;
  m_FPS = m_DeltaTime > 0 ? 1 / m_DeltaTime : 0;
}

void ShowFPS::DrawOverlay(DrawList& list) {
  if (!IsActiveAndEnabled()) return;
  label_.LayOut(fmt::format("{:.1f} ms ({:.0f} fps)", m_MiliSec, m_FPS), {.font_size = 12},
                {0, Screen::Height() - kLabelSize.y, kLabelSize.x, kLabelSize.y});
  list.SetTransform(Mat4(1));
  label_.Draw(list, {1, 0, 0, 1});
}

}  // namespace game
