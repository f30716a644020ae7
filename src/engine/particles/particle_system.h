#pragma once

#include "engine/animation/curve.h"
#include "engine/particles/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

/// A number drawn anew for each particle. Written as one number or as `[min, max]`.
struct Spread {
  float min = 0, max = min;

  float Draw() const;
};

template <>
struct Codec<Spread> {
  static void Read(Spread& spread, const Node& node, const ReadContext& context);
};

/// Throws out small sprites that fly, turn, shrink and fade. Lengths are world units whatever the object's
/// scale; only `area` and `direction` follow its pose. Deactivating the object clears the particles and keeps
/// `emission`.
class ParticleSystem : public Renderer {
 public:
  DECLARE_TYPE(ParticleSystem, Renderer);

  enum class Children { Leave, Include };
  enum class StopBehavior { StopEmittingAndClear, StopEmitting };

  // When particles come
  bool emission = true;  ///< Off, the system plays on but makes none.
  bool play_on_activation = true;
  bool loop = true;
  float duration = 1;  ///< Seconds of one round.
  float rate = 0;      ///< Particles a second.
  int burst = 0;       ///< Particles at the start of each round.

  // How each begins
  std::vector<SpritePtr> sprites;  ///< One is picked.
  StartColor start_color;
  Spread start_size{0.2f};  ///< The longer side.
  Spread lifetime{1};
  Spread speed{1};
  Spread direction{0, 360};  ///< Degrees anticlockwise from the object's x axis.
  Spread rotation;           ///< Degrees.
  Spread spin;               ///< Degrees a second.
  Vec2 area;                 ///< The box around the object in which they start, in local units.

  // How they go on
  Vec2 acceleration;
  float drag = 0;              ///< The rate at which speed dies away, per second.
  bool follow = false;         ///< They move along with the object.
  bool point_forward = false;  ///< A sprite's x axis points where it flies.
  Curve size_over_life = Curve::Constant(1);
  Curve alpha_over_life{{{0.6f, 1}, {1, 0}}};

  void Play(Children children = Children::Include);
  void Stop(Children children = Children::Include, StopBehavior behavior = StopBehavior::StopEmitting);
  bool IsPlaying() const { return playing_; }
  /// Makes particles now, playing or not.
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  std::optional<Rect> WorldBounds() const override;
  void Draw(DrawList& list) override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position, velocity;
    float size, rotation, spin, lifetime;
    float age = 0;
  };

  std::vector<Handle<ParticleSystem>> Family(Children children);
  void RunEmitter(float seconds);
  Vec2 Origin() const { return follow ? Vec2(Position()) : Vec2(); }

  std::vector<Particle> particles_;
  float time_ = 0;  ///< Into this round.
  float owed_ = 0;  ///< The fraction of a particle that the rate has built up.
  bool playing_ = false;
  bool burst_due_ = false;
};

}  // namespace engine
