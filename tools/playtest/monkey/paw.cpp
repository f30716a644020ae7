#include "tools/playtest/monkey/paw.h"

#include "engine/platform/screen.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/holders/snapper_holder.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/game/on_view.h"

namespace playtest {
namespace {

bool Wants(const SceneObject& place, const SceneObject& thing) {
  const auto holder = place.GetComponent<game::SnapperHolder>();
  return holder &&
         (std::ranges::count(holder->m_SnapTags, thing.Tag()) > 0 || holder->m_SnapName == thing.Name());
}

}  // namespace

Handle<SceneObject> Paw::Act() {
  if (!session_.Fingers().contains(id_)) return dice_.OneIn(12) ? Begin() : nullptr;
  if (moving_frames_ > 0) {
    Carry();
  } else if (resting_frames_-- <= 0) {
    session_.Release(id_);
  }
  return nullptr;
}

Handle<SceneObject> Paw::Begin() {
  thing_ = dice_.OneIn(10) ? nullptr : dice_.Among(OnViewWith<game::InteractableObject>());
  const Vec2 anywhere = dice_.PointIn(Screen::Size());
  const std::optional<Vec2> aim = thing_ ? AimAt(*thing_).pixel : std::nullopt;
  if (!aim) thing_ = nullptr;
  session_.Press(id_, aim.value_or(anywhere));

  const bool taps = dice_.OneIn(4), flings = dice_.OneIn(6);
  moving_frames_ = taps ? 0 : flings ? dice_.Between(2, 6) : dice_.Between(10, 40);
  resting_frames_ = flings ? 0 : dice_.OneIn(8) ? dice_.Between(30, 150) : dice_.Between(0, 5);
  goal_ = dice_.PointIn(Screen::Size());
  target_ = thing_ && !taps ? ChooseTarget() : nullptr;
  return thing_;
}

Handle<SceneObject> Paw::ChooseTarget() const {
  switch (dice_.Between(1, 6)) {
    case 1:
      return nullptr;
    case 2:
    case 3:
      return dice_.Among(OnViewWith<game::CharacterTrigger>());
    case 4:
      return dice_.Among(OnViewWith<Component>());
    default:
      return dice_.Among(OnView([this](const SceneObject& place) { return Wants(place, *thing_); }));
  }
}

// It is the thing that should arrive, wherever on it the finger is.
void Paw::Carry() {
  const Vec2 finger = session_.FingerDown(id_).position;
  const bool aims = thing_ && target_ && thing_->IsActiveInHierarchy();
  const Vec2 way = aims ? PixelOf(*target_) - PixelOf(*thing_) : goal_ - finger;
  const Vec2 next = finger + way / static_cast<float>(moving_frames_--);
  session_.Move(id_, glm::clamp(next, Vec2(), Vec2(Screen::Size()) - 1.f));
}

}  // namespace playtest
