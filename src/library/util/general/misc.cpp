#include "library/util/general/misc.h"

#include <malloc.h>

#include <deque>

#include "engine/particles/particle_system.h"
#include "engine/platform/calendar.h"

namespace library::Misc {
namespace {

template <class Vector>
Vector RandomNormal(bool inside_point) {
  Vector direction;
  for (int axis = 0; axis < Vector::length(); ++axis) direction[axis] = Random(-1.f, 1.f);
  return Normalized(direction) * (inside_point ? Random(0.f, 1.f) : 1);
}

}  // namespace

void EnableEmission(ParticleSystem& system, bool value) {
  system.emission = value;
  for (const Handle<SceneObject>& child : system.Owner().Children()) {
    if (const auto part = child->GetComponent<ParticleSystem>()) part->emission = value;
  }
}

void EnableRenderer(ParticleSystem& system, bool value) {
  system.SetEnabled(value);
}

bool IsEnabledRenderer(const ParticleSystem& system) {
  return system.IsEnabled();
}

void EmitionRateOverTime(ParticleSystem& system, float value) {
  system.rate = value;
}

void SetStartColor(ParticleSystem& system, Color color) {
  system.start_color = color;
}

void SetStartColorMin(ParticleSystem& system, Color color) {
  system.start_color.color = color;
}

void SetStartColorMax(ParticleSystem& system, Color color) {
  system.start_color.upper_color = color;
}

Color GetStartColor(const ParticleSystem& system) {
  return system.start_color.color;
}

void SetStartSize(ParticleSystem& system, float min, float max) {
  system.start_size = {min, max};
}

std::string RandomString(int count) {
  constexpr std::string_view kAlphabet = "qwertyuiopasdfghjklzxcvbnm123456789";
  std::string text;
  for (int i = 0; i < count; ++i) text += engine::Random::Pick(kAlphabet);
  return text;
}

int RandomL(int length) {
  return engine::Random::Range(0, length);
}

float Random(float from, float to) {
  return engine::Random::Range(from, to);
}

int Random(int from, int to) {
  return to < std::numeric_limits<int>::max() ? engine::Random::Range(from, to + 1)
                                              : engine::Random::Range(from, to);
}

void RandomSeed(int seed) {
  engine::Random::Seed(seed);
}

void RandomSeed(std::string_view seed) {
  engine::Random::Seed(HashOf(seed));
}

Vec2 RandomNormal2(bool inside_point) {
  return RandomNormal<Vec2>(inside_point);
}

Vec3 RandomNormal3(bool inside_point) {
  return RandomNormal<Vec3>(inside_point);
}

void TransformIdentity(SceneObject& object) {
  object.SetLocalPosition({});
  object.SetLocalEuler({});
  object.SetLocalScale(Vec3(1));
}

void SetGlobalScale(SceneObject& object, Vec3 global_scale) {
  object.SetLocalScale(Vec3(1));
  const Vec3 inherited = object.WorldScale();
  // No local scale undoes a parent's scale of nothing, so such an axis stays at 1.
  object.SetLocalScale(glm::mix(global_scale / inherited, Vec3(1), glm::equal(inherited, Vec3())));
}

std::vector<Handle<SceneObject>> GetChildTransforms(Handle<SceneObject> object) {
  return object ? object->Children() : std::vector<Handle<SceneObject>>();
}

Handle<SceneObject> FindDeepChild(SceneObject& parent, std::string_view name) {
  for (std::deque<SceneObject*> queue{&parent}; !queue.empty(); queue.pop_front()) {
    SceneObject& object = *queue.front();
    if (object.Name() == name) return object;
    for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
  }
  return nullptr;
}

Handle<SceneObject> FindByName(Handle<SceneObject> start, std::string_view name, bool include_inactive) {
  if (name.empty() || !start || (!include_inactive && !start->IsActiveInHierarchy())) return nullptr;
  if (start->Name() == name) return start;
  for (const Handle<SceneObject>& child : start->Children()) {
    if (const auto found = FindByName(child, name, include_inactive)) return found;
  }
  return nullptr;
}

std::string GetPath(const SceneObject& object) {
  return object.Path();
}

void TransformCopy::TakeCopy(const SceneObject& object) {
  m_Position = object.LocalPosition();
  m_Rotation = object.LocalRotation();
  m_Scale = object.LocalScale();
}

void TransformCopy::GiveCopy(SceneObject& object) const {
  object.SetLocalPosition(m_Position);
  object.SetLocalRotation(m_Rotation);
  object.SetLocalScale(m_Scale);
}

void FreeUpMemory() {
  malloc_trim(0);
}

int GetTimeInt() {
  const auto today = Calendar::Today();
  return int(today.year()) * 10000 + static_cast<int>(unsigned(today.month()) * 100 + unsigned(today.day()));
}

}  // namespace library::Misc
