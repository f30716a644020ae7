/*
 * Emits, moves and draws particles. `Play` resets the emitter's clock, and each late frame first
 * advances the living particles, then lets the emitter add new ones, then removes the expired.
 * Particles move on after emission has stopped, until their lifetime ends or they are cleared.
 * Positions are kept relative to `Origin()`, which is added back for bounds and drawing.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"

namespace engine {
namespace {

constexpr int kMostParticles = 500;

}  // namespace

float Spread::Draw() const {
  // A fixed value uses up no random number.
  return min == max ? min : Random::Range(min, max);
}

void Codec<Spread>::Read(Spread& spread, const Node& node, const ReadContext&) {
  // A single number serves as both ends.
  const Vec2 ends = node.IsList() ? node.As<Vec2>() : Vec2(node.As<float>());
  spread = {ends.x, ends.y};
}

DEFINE_TYPE(ParticleSystem) {
  FIELD(emission);
  FIELD(play_on_activation);
  FIELD(loop);
  FIELD(duration);
  FIELD(rate);
  FIELD(burst);
  FIELD(sprites);
  FIELD(start_color);
  FIELD(start_size);
  FIELD(lifetime);
  FIELD(speed);
  FIELD(direction);
  FIELD(rotation);
  FIELD(spin);
  FIELD(area);
  FIELD(acceleration);
  FIELD(drag);
  FIELD(follow);
  FIELD(point_forward);
  FIELD(size_over_life);
  FIELD(alpha_over_life);
  OPERATION(Play);
  OPERATION(Emit);
}

void ParticleSystem::OnActivated() {
  Base::OnActivated();
  if (play_on_activation) Play(Children::Leave);
}

void ParticleSystem::OnDeactivated() {
  Base::OnDeactivated();
  Stop(Children::Leave, StopBehavior::StopEmittingAndClear);
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family(Children children) {
  return children == Children::Include ? GetComponentsInChildren<ParticleSystem>()
                                       : std::vector{Handle(this)};
}

void ParticleSystem::Play(Children children) {
  for (const Handle<ParticleSystem>& system : Family(children)) {
    // A system that is already playing keeps its clock and gets no second burst.
    if (std::exchange(system->playing_, true)) continue;
    system->time_ = system->owed_ = 0;
    system->burst_due_ = true;
  }
}

void ParticleSystem::Stop(Children children, StopBehavior behavior) {
  for (const Handle<ParticleSystem>& system : Family(children)) {
    system->playing_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) system->particles_.clear();
  }
}

void ParticleSystem::Emit(int count) {
  // Emits no more than there is room for: with 480 particles alive, a request for 50 adds 20. A
  // count of zero or less adds nothing.
  for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
    const float angle = direction.Draw() * kDegToRad;
    // The fourth component of 0 leaves out the object's position, and normalizing removes its
    // scale, so speed is in world units.
    const Vec2 heading =
        Normalized(Vec2(Owner().LocalToWorld() * Vec4(std::cos(angle), std::sin(angle), 0, 0)));
    const Vec2 spot{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    particles_.push_back({sprites.empty() ? nullptr : Random::Pick(sprites).get(),
                          start_color.Pick(InverseLerp(0, duration, time_)),
                          Vec2(Owner().TransformPoint(Vec3(spot * area, 0))) - Origin(),
                          heading * speed.Draw(), start_size.Draw(), rotation.Draw(), spin.Draw(),
                          lifetime.Draw()});
  }
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::Delta();
  for (Particle& particle : particles_) {
    // Dividing, unlike subtracting a share, cannot reverse the motion in a long frame when drag is
    // positive. A drag of 2 over half a second halves the velocity.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  // Comes after the motion, so new particles start this frame at age 0 and at their place of
  // birth.
  if (playing_) RunEmitter(seconds);
  // Comes after the emitter, so a particle born with a lifetime of 0 goes at once.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  if (emission) {
    // Fractions carry over: at a rate of 10, a frame of 0.25 seconds owes 2.5, so 2 are emitted
    // now and 3 after the next such frame.
    owed_ += rate * seconds;
    // The small margin keeps rounding noise from delaying a particle that is due; `owed_` may end
    // up slightly below zero.
    const int whole = FloorToInt(owed_ + 1e-4f);
    owed_ -= static_cast<float>(whole);
    Emit(whole + (burst_due_ ? burst : 0));
  }
  // The clock also runs while `emission` is off, and a burst due then is passed over.
  time_ += seconds;
  // The end of one cycle makes the burst due for the next, which fires in the following frame if
  // the system loops.
  burst_due_ = time_ >= duration - 1e-4f;
  if (!burst_due_) return;
  time_ = 0;
  playing_ = loop;
}

std::optional<Rect> ParticleSystem::WorldBounds() const {
  // Starting from the object's position gives an empty system a rectangle of no size there.
  Vec2 low = Vec2(Position()), high = low;
  for (const Particle& particle : particles_) {
    // The full size on each side leaves room for rotation, as a square's half diagonal is about
    // 0.71 of its side. It covers the quad while `size_over_life` stays below about 1.4.
    low = glm::min(low, Origin() + particle.position - particle.size);
    high = glm::max(high, Origin() + particle.position + particle.size);
  }
  return Rect::FromCorners(low, high);
}

void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // `atan2` gives radians, while the particle's own rotation is in degrees and is converted
    // below.
    const float heading = point_forward ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
    Mat4 pose = glm::mat4_cast(glm::angleAxis(heading + particle.rotation * kDegToRad, Vec3(0, 0, 1)));
    pose[3] = Vec4(Origin() + particle.position, Depth(), 1);
    list.SetTransform(pose);

    const Vec2 shape = particle.sprite ? particle.sprite->size : Vec2(1);
    // The longer side gets the particle's size and the other keeps the proportions: a 200 by 100
    // sprite at size 3 is drawn 3 by 1.5.
    const Vec2 size = shape / std::max(shape.x, shape.y) * particle.size * size_over_life.Evaluate(life);
    const Color color = particle.color.WithAlpha(particle.color.a * alpha_over_life.Evaluate(life));
    list.AddQuad(particle.sprite, Rect::FromCenter({}, size), color);
  }
}

}  // namespace engine
