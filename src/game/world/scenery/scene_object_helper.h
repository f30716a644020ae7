#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

/// Small operations on scene objects and vectors.
namespace game::SceneObjectHelper {

/// Empty for no object.
std::vector<Handle<SceneObject>> GetChildTransforms(Handle<SceneObject> object);
inline std::string GetSceneObjectPath(const SceneObject& object) {
  return object.Path();
}
/// The product of the x and y scales from the top down, whatever the rotations; z is 1.
Vec3 GetLossyScale(const SceneObject& object);

inline Vec3 AbsVector(Vec3 a) {
  return glm::abs(a);
}
inline Vec3 DivVector(Vec3 a, Vec3 b) {
  return a / b;
}
inline Vec3 MulVector(Vec3 a, Vec3 b) {
  return a * b;
}
inline Vec3 SetZ(Vec3 point, float z) {
  return WithZ(point, z);
}

void SetLocalPositionX(SceneObject& object, float x);
void SetLocalPositionZet(SceneObject& object, float z);
/// At the end of the frame, with its descendants.
inline void Destroy(Handle<SceneObject> object) {
  engine::Destroy(object);
}
/// At the end of the frame; its object stays.
inline void Destroy(Handle<Component> component) {
  engine::Destroy(component);
}

/// Gives it its parent's pose.
void Identity(SceneObject& object);
/// Gives `copy` the parent and the pose of `original`.
void ParentizeCopy(SceneObject& copy, const SceneObject& original);

}  // namespace game::SceneObjectHelper
