/*
 * Reads and changes the pose of scene objects relative to their parents. The setters for one axis
 * write back the whole local position with the other two axes unchanged.
 */
#include "game/world/scenery/scene_object_helper.h"

namespace game::SceneObjectHelper {

std::vector<Handle<SceneObject>> GetChildTransforms(Handle<SceneObject> object) {
  return object ? object->Children() : std::vector<Handle<SceneObject>>();
}

Vec3 GetLossyScale(const SceneObject& object) {
  // Recurses up to the root, which starts from 1. A parent scaled (2, 3) and a child scaled (0.5,
  // 1) give (1, 3, 1).
  const Vec3 inherited = object.Parent() ? GetLossyScale(*object.Parent()) : Vec3(1);
  return WithZ(inherited * object.LocalScale(), 1);
}

void SetLocalPositionX(SceneObject& object, float x) {
  object.SetLocalPosition(WithX(object.LocalPosition(), x));
}

void SetLocalPositionZet(SceneObject& object, float z) {
  object.SetLocalPosition(WithZ(object.LocalPosition(), z));
}

void Identity(SceneObject& object) {
  object.SetLocalPosition({});
  object.SetLocalEuler({});
  object.SetLocalScale(Vec3(1));
}

void ParentizeCopy(SceneObject& copy, const SceneObject& original) {
  // The parent comes first, because the local values below are relative to it.
  copy.SetParent(original.Parent());
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalEuler(original.LocalEuler());
  copy.SetLocalScale(original.LocalScale());
}

}  // namespace game::SceneObjectHelper
