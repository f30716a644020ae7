#pragma once

#include "engine/physics/physics.h"
#include "game/world/main_component.h"

namespace game {

class GravityObject;

/// What rays cast straight down have met. A miss counts as distance 0.
using GroundRays = std::vector<RayHit>;

/// Finds the ground under a thing, lets it fall there, and lands it.
class GravityManager : public MainComponent {
 public:
  DECLARE_TYPE(GravityManager, MainComponent);

  /// From the left, centre and right of the foot line. They pass through the thing and what it carries.
  static GroundRays GetRays(const GravityObject& thing, Vec3 offset = {});
  // Of equals, these give the first.
  static RayHit GetMinimumDistanceRay(const GroundRays& rays);
  static RayHit GetMaximumDistanceRay(const GroundRays& rays);
  static float GetMinimumDistance(const GroundRays& rays) { return GetMinimumDistanceRay(rays).distance; }
  static float GetMaximumDistance(const GroundRays& rays) { return GetMaximumDistanceRay(rays).distance; }
  /// The last of the nearest.
  static RayHit CalcDistanceAndTarget(const GroundRays& rays) {
    return GetMinimumDistanceRay({rays.rbegin(), rays.rend()});
  }

  /// Hides the elevator's platform from the rays of a thing that must stay on its floor, or shows it again.
  static void EnableElevator(const GravityObject& thing, bool value);

  /// The fall to the nearest ground. One that is under way is not restarted.
  void ApplyGravity(GravityObject& thing, bool use_sounds, Vec3 offset = {});
  /// The fall to `ground`.
  void ApplyGravity(GravityObject& thing, const GroundRays& rays, RayHit ground, bool use_sounds,
                    Vec3 offset);
  bool IsAlreadyFalling(const GravityObject& thing) const;
  /// Ends the fall or bounce and the side slide, without a landing.
  void CancelFall(GravityObject& thing);

  /// Slides a thing sideways for as long as its fall would take.
  static void TweenHorizontal(GravityObject& thing, float offset);

 private:
  void TweenVertical(GravityObject& thing, RayHit ground, bool use_sounds);
  void HitGround(GravityObject& thing, RayHit ground, bool use_sounds);
  void EndFall(GravityObject& thing);
  static void OrderObject(GravityObject& thing, RayHit ground);

  std::vector<Handle<SceneObject>> m_FallingObjects;
};

}  // namespace game
