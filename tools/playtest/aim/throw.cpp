#include "tools/playtest/aim/throw.h"

#include "engine/platform/screen.h"
#include "game/world/objects/interactable_object.h"
#include "tools/playtest/aim/picture.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/gestures.h"
#include "tools/playtest/monkey/landing.h"

namespace playtest {
namespace {

constexpr int kCarryFrames = 15;
/// Long enough for a carried thing to catch up and for the places that it touches to offer themselves.
constexpr float kRestSeconds = 0.15f;

Vec2 PixelAt(Vec2 point) {
  return MainCamera().WorldToScreen(WithZ(point, 0));
}

}  // namespace

bool Throw::Grab(Session& session, SceneObject& thing) {
  const std::optional<Rect> picture = PictureOf(thing);
  Aim aim = picture ? AimAt(thing, picture->Center()) : Aim{};
  if (!aim.pixel) aim = AimAt(thing);
  if (!aim.pixel) {
    obstacle = aim.obstacle;
    return false;
  }
  thing_ = thing;
  grip_ = Vec2(MainCamera().ScreenToWorld(WithZ(*aim.pixel, 0))) - Vec2(thing.Position());
  session.Press(session.finger, *aim.pixel, &thing);
  session.Step();
  return true;
}

void Throw::LetGoOver(Session& session, Vec2 point, const SceneObject& place) {
  const Vec2 start = session.FingerDown(session.finger).position;
  const auto move = [&session](Vec2 pixel) {
    session.Move(session.finger, glm::clamp(pixel, Vec2(), Vec2(Screen::Size() - 1)));
    session.Step();
  };
  for (int frame = 1; frame <= kCarryFrames; ++frame)
    move(Lerp(start, PixelAt(point), static_cast<float>(frame) / kCarryFrames));
  session.Wait(kRestSeconds);
  if (thing_) {
    // A thing may hang from the finger a little off where it was pressed.
    const Vec2 miss = PixelAt(point) - PixelAt(Vec2(thing_->Position()) + grip_);
    if (glm::length(miss) >= 1) {
      move(session.FingerDown(session.finger).position + miss);
      session.Wait(kRestSeconds);
    }
  }
  if (thing_) {
    distance = Distance2D(thing_->Position(), place.Position());
    winner = ReleaseTaker(*thing_);
    const auto held = thing_->GetComponent<game::InteractableObject>();
    offered = held && held->m_ExtraUpEvent.Contains(Handle(const_cast<SceneObject&>(place)));
  }
  Lift(session);
}

}  // namespace playtest
