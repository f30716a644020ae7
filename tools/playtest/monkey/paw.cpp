/*
 * Plays one finger of the monkey, moved on by one call of Act per frame: it presses, carries,
 * rests and lets go. Begin picks an act with its thing and target and sets the frame counts; Carry
 * and Hold then steer by Destination, which is worked out afresh each frame because the view and
 * the target may move. LetGo tells Reach where the thing will go and then releases. Paws share the
 * session, the dice and Reach, and see each other through band_, which is how one steals from
 * another.
 */
#include "tools/playtest/monkey/paw.h"

#include "engine/gui/event_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/objects/gravity_object.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/game/on_view.h"
#include "tools/playtest/monkey/bins.h"
#include "tools/playtest/monkey/landing.h"
#include "tools/playtest/monkey/wants.h"

namespace playtest {
namespace {

using game::InteractableObject;

// The GUI is asked before the world, so a button in front of an object is what counts as pressed.
Handle<SceneObject> PickedAt(Vec2 pixel) {
  if (const Handle<SceneObject> button = EventSystem::HitAt(pixel)) return button;
  // Going home leaves no world to pick in.
  const Handle<Camera> camera = Camera::Main();
  return camera ? Physics::Pick(camera->ScreenToWorld(WithZ(pixel, 0))).Owner() : nullptr;
}

// These acts succeed only if the thing reaches its target, so they get a rest before the release
// and LetGo checks where the thing goes.
bool IsAimed(Reach::Act act) {
  return act == Reach::Act::Bin || act == Reach::Act::Deliver || act == Reach::Act::SetDown;
}

}  // namespace

void Paw::Act() {
  if (!session_.Fingers().contains(id_)) {
    if (dice_.OneIn(12)) Begin();
  } else if (moving_frames_ > 0) {
    Carry();
  } else if (resting_frames_-- > 0 || (IsPanning() && patience_-- > 0)) {
    // The resting frames are used up first. After that patience_ counts down, and only while the
    // target is off the screen, so a view that never gets there cannot keep the finger down for
    // ever.
    Hold();
  } else {
    LetGo();
  }
}

Handle<SceneObject> Paw::Holding() const {
  if (!thing_ || !session_.Fingers().contains(id_)) return nullptr;
  const auto held = thing_->GetComponent<InteractableObject>();
  // thing_ is merely what the paw meant to take. The press may have hit something else or been
  // lost since, so the object's own state decides.
  return held && held->m_Pressed ? thing_ : nullptr;
}

void Paw::Begin() {
  act_ = Choose();
  const std::optional<Vec2> aim = thing_ ? AimAt(*thing_).pixel : std::nullopt;
  if (!aim) {
    // There is no thing, or no finger can get at it, so the plan is dropped and a random point is
    // pressed. An aimed act or a theft makes no sense without its thing and becomes a plain drag.
    thing_ = target_ = nullptr;
    mouth_.reset();
    if (act_ != Reach::Act::Tap && act_ != Reach::Act::Fling) act_ = Reach::Act::Drag;
  }
  const Vec2 pixel = aim.value_or(dice_.PointIn(Screen::Size()));
  session_.Press(id_, pixel);
  reach_.Note(act_);
  // What is noted is what lies under the pixel, which at a random point can be something that
  // nobody chose.
  if (const Handle<SceneObject> pressed = PickedAt(pixel)) reach_.Note(Reach::Way::Pressed, *pressed);

  moving_frames_ = act_ == Reach::Act::Tap     ? 0
                   : act_ == Reach::Act::Fling ? dice_.Between(2, 6)
                                               : dice_.Between(10, 40);
  // Deliver has to be tested before IsAimed, which is true of it too. One delivery in three rests
  // for 60 to 240 frames; the others get 8 to 20, like Bin and SetDown.
  resting_frames_ = act_ == Reach::Act::Deliver && dice_.OneIn(3) ? dice_.Between(60, 240)
                    : IsAimed(act_)                               ? dice_.Between(8, 20)
                    : act_ == Reach::Act::Fling                   ? 0
                    : dice_.OneIn(8)                              ? dice_.Between(30, 150)
                                                                  : dice_.Between(0, 5);
  patience_ = kMostPanningFrames;
  goal_ = dice_.PointIn(Screen::Size());
  if (thing_ && act_ != Reach::Act::Tap && !target_) target_ = ChooseTarget();
}

Reach::Act Paw::Choose() {
  target_ = nullptr;
  mouth_.reset();
  const int plan = dice_.Between(1, 10);
  // A plan that cannot be carried out falls through to the later ones. With a roll of 1 and
  // nothing to steal, a bin is tried, then a place, and then the free choice below. Setting down
  // on a ground needs a roll of exactly 7.
  if (plan <= 2 && ChooseTheft()) return Reach::Act::Steal;
  if (plan <= 4 && ChooseBin()) return Reach::Act::Bin;
  if (plan <= 6 && ChoosePlace()) return Reach::Act::Deliver;
  if (plan == 7 && ChooseGround()) return Reach::Act::SetDown;
  thing_ = dice_.OneIn(10) ? nullptr : Novel(OnViewWith<InteractableObject>(), Reach::Way::Pressed);
  if (dice_.OneIn(4)) return Reach::Act::Tap;
  return dice_.OneIn(6) ? Reach::Act::Fling : Reach::Act::Drag;
}

// Counts only what other paws really hold, so a paw that is alone fails here and Choose goes on.
bool Paw::ChooseTheft() {
  std::vector<Handle<SceneObject>> loot;
  for (const Paw& other : band_) {
    const Handle<SceneObject> held = &other != this ? other.Holding() : nullptr;
    if (!held) continue;
    loot.push_back(held);
    // What it carries, or wears.
    if (dice_.OneIn(2)) {
      for (const auto& part : held->GetComponentsInChildren<InteractableObject>())
        loot.push_back(part->Owner());
    }
  }
  thing_ = dice_.Among(loot);
  return static_cast<bool>(thing_);
}

bool Paw::ChooseBin() {
  const Handle<SceneObject> bin = dice_.Among(OnView(IsBin));
  if (!bin) return false;
  thing_ = dice_.Among(OnView([&bin](const SceneObject& thing) { return Takes(*bin, thing); }));
  if (!thing_) return false;
  target_ = bin;
  // The bin's mouth may lie away from its pivot, so it is kept as a point of its own for
  // Destination.
  mouth_ = MouthOf(*bin);
  return true;
}

// One time in three the place is anywhere on the floor, and the thing is held at the screen's edge until the
// view comes to it.
bool Paw::ChoosePlace() {
  const Handle<SceneObject> place =
      Novel(dice_.OneIn(3) ? OnThisFloor(WantsThings) : OnView(WantsThings), Reach::Way::DroppedOnto);
  if (!place) return false;
  thing_ = dice_.Among(OnView([&place](const SceneObject& thing) { return Wants(*place, thing); }));
  target_ = place;
  return static_cast<bool>(thing_);
}

bool Paw::ChooseGround() {
  thing_ = dice_.Among(
      OnView([](const SceneObject& thing) { return !!thing.GetComponent<game::GravityObject>(); }));
  if (!thing_) return false;
  target_ = Novel(OnView([this](const SceneObject& place) { return CanLandOn(place, *thing_); }),
                  Reach::Way::DroppedOnto);
  if (!target_) return false;
  mouth_ = SpotOn(*target_, dice_.Fraction());
  return true;
}

// Favours what has been met less, without insisting on it. Of two objects rated 5 and 0, the
// second wins unless both draws land on the first, so three times in four. An empty list gives
// null.
Handle<SceneObject> Paw::Novel(const std::vector<Handle<SceneObject>>& objects, Reach::Way way) const {
  return dice_.AmongTheLeast(objects,
                             [this, way](const SceneObject& object) { return reach_.Least(way, object); });
}

// Needs thing_, which Begin has checked. One roll in six gives no target, and so does an empty
// list; the thing then heads for the random goal_.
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

std::optional<Vec2> Paw::Destination() const {
  if (!thing_ || !target_ || !thing_->IsActiveInHierarchy() || !target_->IsActiveInHierarchy())
    return std::nullopt;
  // Taking the pivot's present position from the mouth keeps the aim at a fixed point of the
  // world: a mouth at 5,3 and a pivot at 4,1 give the offset 1,2.
  return PixelOf(*target_, mouth_ ? *mouth_ - Vec2(target_->Position()) : Vec2());
}

// It is the thing that should arrive, wherever on it the finger is.
void Paw::Carry() {
  const Vec2 finger = session_.FingerDown(id_).position;
  const std::optional<Vec2> destination = Destination();
  const Vec2 way = destination ? *destination - PixelOf(*thing_) : goal_ - finger;
  // Dividing what is left by the frames left makes even steps that end on the goal: 100 pixels in
  // 4 frames go 25, then 75 / 3 = 25, and so on. Act calls this only while the count is above
  // zero, so the division holds.
  MoveFinger(finger + way / static_cast<float>(moving_frames_--));
}

// The thing may lag behind the finger, or ease towards another grip.
void Paw::Hold() {
  const std::optional<Vec2> destination = Destination();
  if (!destination || !Holding()) return;
  // Half the gap is closed each frame, 40 pixels, then 20, then 10, so that a thing which lags is
  // not pushed far past its target.
  MoveFinger(session_.FingerDown(id_).position + (*destination - PixelOf(*thing_)) / 2.f);
}

bool Paw::IsPanning() const {
  const std::optional<Vec2> destination = Destination();
  return destination && Holding() && !IsOnScreen(*destination);
}

void Paw::LetGo() {
  if (const Handle<SceneObject> held = Holding()) {
    // This must come before the release, after which Holding gives null and the thing is on its
    // way.
    const std::vector<Handle<SceneObject>> places = WhereItGoes(*held);
    for (const Handle<SceneObject>& place : places) reach_.Note(Reach::Way::DroppedOnto, *place);
    if (IsAimed(act_) && std::ranges::count(places, target_) > 0) reach_.NoteTaken(act_);
  }
  session_.Release(id_);
}

void Paw::MoveFinger(Vec2 pixel) {
  // A destination beyond the screen leaves the finger on the edge: with a width of 1280, an x of
  // 1500 becomes 1279.
  session_.Move(id_, glm::clamp(pixel, Vec2(), Vec2(Screen::Size()) - 1.f));
}

}  // namespace playtest
