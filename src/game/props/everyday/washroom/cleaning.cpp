/*
 * Disposes of things dropped on a bin, and wipes stains with a broom. Touching a bin only
 * registers a release event on the thing; letting go there starts a chain of two tweens, each of
 * which calls the next stage when it arrives, ending in Digest(). The subclasses decide what is
 * accepted and may add to the later stages. The broom works by contact alone and ties its noise to
 * being held.
 */
#include "game/props/everyday/washroom/cleaning.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/mounts/limited_position_mount.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {
namespace {

constexpr float kStepSeconds = 0.4f;

/// Takes off whatever `thing` wears or carries that the hospital cannot do without.
void SpareIrreplaceables(SceneObject& thing, SceneObject& floor) {
  for (const Handle<GravityObject>& carried : thing.GetComponentsInChildren<GravityObject>()) {
    // The list is gathered before the loop and includes the thing itself. Letting go of one item
    // can take others away with it, so each is checked again for being alive and still inside.
    if (!carried || &carried->Owner() == &thing || !carried->Owner().IsWithin(thing)) continue;
    if (carried->GetComponent<LimitedPositionMount>()) {
      LetGo(carried->Owner());  // It springs back to its machine.
    } else if (!carried->m_CanRecycle) {
      // It has to be let go before it moves to the floor, and unpinned before gravity can take it.
      LetGo(carried->Owner());
      carried->Owner().SetParent(floor);
      Unpin(carried->Owner());
      carried->ApplyGravity(true);
    }
  }
}

// Pins the thing and switches off every interactable and collider in it, so that it can't be
// picked up again or touch anything while the tweens move it.
void PutOutOfReach(SceneObject& thing) {
  Pin(thing);
  for (const auto& part : thing.GetComponentsInChildren<InteractableObject>()) part->m_CanInteract = false;
  for (const auto& collider : thing.GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
}

// Scale and position run side by side for the same 0.4 seconds. Only the position tween carries
// the callback, so `arrived` is called for one of them and not twice.
void ShrinkTowards(Handle<SceneObject> thing, float scale, Vec3 place, Callback arrived) {
  TweenScale::Begin(thing, kStepSeconds, Vec3(scale));
  TweenPosition::Begin(thing, kStepSeconds, place, thing->Position(), std::move(arrived),
                       UITweener::Method::EaseInOut);
}

}  // namespace

DEFINE_TYPE(Bin) {}

void Bin::OnStart() {
  Base::OnStart();
  m_PreInMashinePosition = Owner().Find("MovePosition");
  m_InMashinePosition = Owner().Find("MovePosition2");
}

void Bin::OnContactEnter(Collider& other) {
  const Handle<GravityObject> thing = other.GetComponent<GravityObject>();
  if (!thing || !Accepts(*thing)) return;
  // Nothing is binned yet: the event waits for the release. It is registered under the bin as its
  // owner, which lets OnContactExit() remove it when the thing is merely carried past.
  thing->AddEvent(ActionType::Up, Owner(), {this, [this, thing] { PreMoveToMashine(thing->Owner()); }}, 1);
}

void Bin::OnContactExit(Collider& other) {
  if (const auto thing = other.GetComponent<GravityObject>()) thing->RemoveEvent(ActionType::Up, Owner());
}

void Bin::PreMoveToMashine(Handle<SceneObject> g) {
  // The bin's own floor: the release may be the one that a ride forces.
  SceneObject& floor = FloorObject(m_Floor());
  // Must come before PutOutOfReach(), which would otherwise disable the spared things along with
  // the rest.
  SpareIrreplaceables(*g, floor);
  PutOutOfReach(*g);
  // Whatever it stood on could be carried off, or binned, meanwhile.
  g->SetParent(floor);
  ShrinkTowards(g, 0.6f, m_PreInMashinePosition->Position(), {this, [this, g] { MoveToMashine(g); }});
}

void Bin::MoveToMashine(Handle<SceneObject> g) {
  PlaySound(CustomSoundType::Trash);
  const Vec3 inside = m_InMashinePosition->Position();
  // The depth jumps at once, before the tween reads its starting position, so the sinking itself
  // moves only in x and y.
  g->SetPosition(WithZ(g->Position(), inside.z));
  // The second step goes from scale 0.6 to 0.1; both steps together take about 0.8 seconds before
  // Digest().
  ShrinkTowards(g, 0.1f, inside, {this, [this, g] { Digest(*g); }});
}

void Bin::Digest(SceneObject& g) {
  Discard(g);
}

DEFINE_TYPE(WC_Trash) {}

bool WC_Trash::Accepts(const GravityObject& thing) const {
  return thing.Owner().Tag() == "WCPaper";
}

DEFINE_TYPE(RecyclingBin) {}

bool RecyclingBin::Accepts(const GravityObject& thing) const {
  return thing.m_CanRecycle;
}

void RecyclingBin::MoveToMashine(Handle<SceneObject> g) {
  if (const auto body = Owner().Find("RecyclingBin")) {
    ClipPlayer& gulp = *body->GetComponent<ClipPlayer>();
    // Stopped first so that a second item restarts the clip from its beginning.
    gulp.Stop();
    gulp.Play();
  }
  if (const auto swell = GetComponent<TweenScale>()) {
    swell->Reset();
    swell->SetEnabled(true);
  }
  Base::MoveToMashine(g);
}

void RecyclingBin::Digest(SceneObject& g) {
  Log::Info("RecyclingBin destroying '" + g.Name() + "'");
  Base::Digest(g);
}

DEFINE_TYPE(Broom) {}

void Broom::OnContactEnter(Collider& other) {
  constexpr float kFadePerStroke = 0.2f;
  if (other.Name() != "Fallen") return;
  float& alpha = other.GetComponent<SpriteRenderer>()->color.a;
  // Clamping makes the comparison with 0 exact: a stain at 0.5 goes to about 0.3, and one at 0.1
  // lands on 0 instead of -0.1 and is destroyed.
  alpha = std::max(alpha - kFadePerStroke, 0.f);
  if (alpha == 0) Destroy(other.Owner());
}

void Broom::ActionDown(Vec3 pointer) {
  GetComponent<AudioSource>()->Play();
  Base::ActionDown(pointer);
}

void Broom::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  swish_.Follow(Position(), *GetComponent<AudioSource>());
}

void Broom::ActionUp(Vec3 pointer) {
  GetComponent<AudioSource>()->Stop();
  Base::ActionUp(pointer);
}

}  // namespace game
