#pragma once

// Small operations that belong to no class. Those that walk components are in component_traversal.h.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "library/functional/lists.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace library::Misc {

inline constexpr float Epsilen = 0.0001f;

// Particle systems

/// Switches the systems of the direct children too.
void EnableEmission(ParticleSystem& system, bool value);
void EnableRenderer(ParticleSystem& system, bool value);
bool IsEnabledRenderer(const ParticleSystem& system);
void EmitionRateOverTime(ParticleSystem& system, float value);
void SetStartColor(ParticleSystem& system, Color color);
/// These two replace one end of the start colour's range, and keep the rest of the setting.
void SetStartColorMin(ParticleSystem& system, Color color);
void SetStartColorMax(ParticleSystem& system, Color color);
Color GetStartColor(const ParticleSystem& system);
void SetStartSize(ParticleSystem& system, float min, float max);

// Chance

/// Lower-case letters and the digits from 1 to 9.
std::string RandomString(int count);
/// An index into a list of that length.
int RandomL(int length);
/// Both ends are included, for integers too.
float Random(float from, float to);
int Random(int from, int to);
void RandomSeed(int seed);
void RandomSeed(std::string_view seed);
/// A direction, with a slight leaning to the diagonals; with `inside_point`, shortened at random.
Vec2 RandomNormal2(bool inside_point);
Vec3 RandomNormal3(bool inside_point);

// Scene objects

void TransformIdentity(SceneObject& object);
void SetGlobalScale(SceneObject& object, Vec3 global_scale);
/// Empty for an object that is gone.
std::vector<Handle<SceneObject>> GetChildTransforms(Handle<SceneObject> object);
/// Breadth first, beginning with `parent` itself, among active and inactive objects.
Handle<SceneObject> FindDeepChild(SceneObject& parent, std::string_view name);
/// Depth first, beginning with `start` itself. An empty name matches nothing, and without `include_inactive`
/// neither does an inactive object, `start` included.
Handle<SceneObject> FindByName(Handle<SceneObject> start, std::string_view name, bool include_inactive);
std::string GetPath(const SceneObject& object);

/// A snapshot of a local pose.
class TransformCopy {
 public:
  void TakeCopy(const SceneObject& object);
  void GiveCopy(SceneObject& object) const;

 protected:
  Vec3 m_Position;
  Quat m_Rotation{0, 0, 0, 0};
  Vec3 m_Scale;
};

// The device

/// Objects and assets go with their last owner; this hands the memory that they had back to the system.
void FreeUpMemory();
/// Today's local date as the number yyyymmdd.
int GetTimeInt();

// Lists

template <IndexedList List>
List& Shuffle(List& list) {
  library::Shuffle(list);
  return list;
}

/// The elements from index `start` on.
template <class T>
std::vector<T> Splice(const std::vector<T>& source, int start) {
  return {source.begin() + Clamp(start, 0, CountOf(source)), source.end()};
}

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

}  // namespace library::Misc
