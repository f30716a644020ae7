#include "game/props/clinic/tethered/slack_cord.h"

namespace game {
namespace {

constexpr int kSegments = 16;
/// Ends this far apart halve the sag.
constexpr float kHalfSagSpan = 4;

}  // namespace

DEFINE_TYPE(SlackCord) {
  FIELD(end_);
  FIELD(sag_);
}

void SlackCord::OnLateFrame() {
  if (!end_) return;
  const Vec3 from = Position(), to = end_->Position();
  const float sag = sag_ * kHalfSagSpan / (kHalfSagSpan + Distance2D(from, to));
  LineRenderer& line = *KeptComponent(line_);
  for (int i = 0; i <= kSegments; ++i) {
    const float along = static_cast<float>(i) / kSegments;
    // It leaves both ends downwards, which rounds the loop.
    const float across = along * along * (3 - 2 * along);
    const Vec3 point = LerpUnclamped(from, to, across) - Vec3(0, 4 * sag * along * (1 - along), 0);
    line.SetPoint(i, WithZ(point, to.z));
  }
}

}  // namespace game
