/*
 * A tween's handle and the app-wide `Runner` share one `Motion`. The runner advances its motions
 * at the animation stage, and each passes an eased share of the way to `apply`. The target doubles
 * as the running flag: cancelling, completing or being replaced empties it, and the runner then
 * drops the motion after its next round.
 */
#include "engine/gui/gui_tween.h"

#include "engine/engine.h"
#include "engine/gui/graphic.h"

namespace engine {
namespace {

float Eased(GuiTween::Ease ease, float t) {
  if (ease == GuiTween::Ease::Linear) return t;
  if (ease == GuiTween::Ease::OutQuad) return t * (2 - t);
  // Two parabolas that meet at one half: 0.25 gives 0.125, and 0.75 gives 1 - 2 * 0.0625 = 0.875.
  return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

}  // namespace

struct GuiTween::Motion {
  Handle<Object>
      target;  ///< Empty once it is over. Moves name the object and fades the graphic, so both can run.
  float duration = 0;
  std::function<void(float)> apply;
  std::function<void()> on_complete;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  float elapsed = 0;

  void Advance() {
    if (!target) return;
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // A motion of zero seconds is done in its first step, so the division by `duration` is not
    // reached.
    const bool done = elapsed + Clocks::kTolerance >= duration;
    // The motion is over if `apply` throws.
    const Handle<Object> moving = std::exchange(target, nullptr);
    // The last step passes exactly 1, however far the frame overshot.
    apply(done ? 1 : Eased(ease, elapsed / duration));
    if (!done) target = moving;
    // The target is already empty here, so the action sees the tween as finished and may start
    // another on the same object.
    if (done && on_complete) std::exchange(on_complete, nullptr)();
  }
};

/// Advances every motion, once a frame.
class GuiTween::Runner {
 public:
  Runner() {
    Engine::At(Stage::Animation, [this] { Advance(); });
  }

  void Add(const std::shared_ptr<Motion>& motion) {
    for (const auto& older : motions_) {
      if (older->target == motion->target) older->target = nullptr;
    }
    motions_.push_back(motion);
  }

 private:
  void Advance() {
    // An action may add motions while this runs. Indices survive the vector's growth, and the
    // count taken beforehand leaves the new ones for the next frame.
    for (size_t i = 0, count = motions_.size(); i < count; ++i) Guarded([&] { motions_[i]->Advance(); });
    std::erase_if(motions_, [](const auto& motion) { return !motion->target; });
  }

  std::vector<std::shared_ptr<Motion>> motions_;
};

GuiTween::GuiTween(Object& target, float seconds, std::function<void(float)> apply)
    : motion_(std::make_shared<Motion>(Motion{target, seconds, std::move(apply)})) {
  AppWide<Runner>().Add(motion_);
}

GuiTween GuiTween::Move(SceneObject& object, Vec3 to, float seconds, bool snapping) {
  // The start is read once, here, and each step is mixed from it, so rounding does not build up.
  return {object, seconds, [object = Handle(object), from = object.Position(), to, snapping](float t) {
            const Vec3 position = glm::mix(from, to, t);
            object->SetPosition(snapping ? glm::round(position) : position);
          }};
}

GuiTween GuiTween::MoveAnchored(RectTransform& rect, Vec2 to, float seconds) {
  return {rect.Owner(), seconds, [rect = Handle(rect), from = rect.AnchoredPosition(), to](float t) {
            rect->SetAnchoredPosition(glm::mix(from, to, t));
          }};
}

GuiTween GuiTween::Fade(Graphic& graphic, float to_alpha, float seconds) {
  return {graphic, seconds, [graphic = Handle(graphic), from = graphic.color.a, to_alpha](float t) {
            graphic->color.a = std::lerp(from, to_alpha, t);
          }};
}

// The copy returned shares the motion, so the setters can be chained and also work on a tween that
// is running.
GuiTween GuiTween::SetEase(Ease ease) const {
  motion_->ease = ease;
  return *this;
}

GuiTween GuiTween::UseUnscaledTime() const {
  motion_->unscaled = true;
  return *this;
}

GuiTween GuiTween::OnComplete(std::function<void()> action) const {
  motion_->on_complete = std::move(action);
  return *this;
}

bool GuiTween::IsRunning() const {
  return static_cast<bool>(motion_->target);
}

void GuiTween::Cancel() const {
  motion_->target = nullptr;
}

Wait GuiTween::Finished() const {
  // The captured copy keeps the motion alive after the runner has dropped it.
  return Until([tween = *this] { return !tween.IsRunning(); });
}

}  // namespace engine
