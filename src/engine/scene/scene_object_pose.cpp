/*
 * Converts poses between local and world space and caches the world matrix. Setters store local
 * values; world setters first express their value in the parent's space. A change marks the
 * subtree stale, and the matrix is rebuilt when next read. Rotations are composed apart from
 * scales, with the signs of negative scales carried along. Angles given by the caller are
 * remembered beside the rotation they produced.
 */
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How a rotation looks from the other side of the mirrors that negative scales make.
Quat Mirrored(Quat q, Vec3 signs) {
  // With signs (-1, 1, 1), x stays while y and z change sign: turns about the mirrored axis look
  // the same, the others run backwards.
  return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

/// `a / b` for each axis, and `fallback` where `b` is 0.
Vec3 Divided(Vec3 a, Vec3 b, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    // Values this close to 0 count as 0, which keeps the result from blowing up.
    if (std::abs(b[axis]) > 1e-12f) fallback[axis] = a[axis] / b[axis];
  }
  return fallback;
}

/// How much `matrix` stretches each axis of `rotation`.
Vec3 ScaleAlong(Quat rotation, const glm::mat3& matrix) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The dot product keeps the sign, so a mirrored axis gives a negative scale.
  return {glm::dot(axes[0], matrix[0]), glm::dot(axes[1], matrix[1]), glm::dot(axes[2], matrix[2])};
}

float WrappedAngle(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  // Rounding can lift a tiny negative angle to exactly 360, which lies outside the range.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(local_position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(local_rotation_, rotation) == rotation) return;
  // The remembered angles belong to the former rotation.
  local_euler_.reset();
  MarkMoved();
}

Vec3 SceneObject::LocalEuler() const {
  if (!local_euler_) return ToEuler(local_rotation_);
  // Stored as given and wrapped on reading: 370 reads as 10 and -90 as 270.
  return {WrappedAngle(local_euler_->x), WrappedAngle(local_euler_->y), WrappedAngle(local_euler_->z)};
}

void SceneObject::SetLocalEuler(Vec3 degrees) {
  if (local_euler_ == degrees) return;
  SetLocalRotation(FromEuler(degrees));
  // Must follow `SetLocalRotation`, which forgets the angles when the rotation changes.
  local_euler_ = degrees;
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Vec3 SceneObject::MirrorSigns() const {
  const Vec3 own(Sign(local_scale_.x), Sign(local_scale_.y), Sign(local_scale_.z));
  return parent_ ? own * parent_->MirrorSigns() : own;
}

Quat SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() * Mirrored(local_rotation_, parent_->MirrorSigns()) : local_rotation_;
}

void SceneObject::SetRotation(Quat rotation) {
  // Reverses `Rotation`: takes off the parent's rotation, then the mirroring, which undoes itself
  // when applied twice with signs of 1 and -1.
  if (parent_) rotation = Mirrored(glm::conjugate(parent_->Rotation()) * rotation, parent_->MirrorSigns());
  // Normalising only what has drifted keeps an unchanged rotation bit for bit, and with it its angles.
  SetLocalRotation(std::abs(glm::dot(rotation, rotation) - 1) > 1e-6f ? glm::normalize(rotation) : rotation);
}

Vec3 SceneObject::Euler() const {
  const Quat rotation = Rotation();
  // Where both rotations agree, the remembered angles are the better answer, since converting back
  // could give another triple for the same rotation.
  return rotation == local_rotation_ ? LocalEuler() : ToEuler(rotation);
}

void SceneObject::SetEuler(Vec3 degrees) {
  const Quat rotation = FromEuler(degrees);
  SetRotation(rotation);
  // Angles are remembered as local ones, so they fit only if the parent left the rotation as it
  // was.
  if (local_rotation_ == rotation) local_euler_ = degrees;
}

Vec3 SceneObject::WorldScale() const {
  return ScaleAlong(Rotation(), glm::mat3(LocalToWorld()));
}

void SceneObject::SetWorldScale(Vec3 scale) {
  if (!parent_) return SetLocalScale(scale);
  const glm::mat3 unscaled = glm::mat3(parent_->LocalToWorld()) * glm::mat3_cast(local_rotation_);
  // The divisor is the world scale that a local scale of 1 would give. Under a parent scaled by 2,
  // a wanted 6 becomes 3. An axis that the parent flattens keeps its local scale.
  SetLocalScale(Divided(scale, ScaleAlong(Rotation(), unscaled), local_scale_));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  return InverseTransformFromParent(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 SceneObject::InverseTransformFromParent(Vec3 in_parent) const {
  // Undoes position, rotation and scale in the reverse of the order in which the matrix applies
  // them. With position 1 and scale 2 on x and no rotation, 5 becomes 4 and then 2.
  return Divided(glm::conjugate(local_rotation_) * (in_parent - local_position_), local_scale_, Vec3());
}

void SceneObject::MarkMoved() {
  // A stale object has stale descendants, so there is nothing to spread. `OnMoved` is therefore
  // not repeated until the matrix has been read again.
  if (moved_) return;
  moved_ = true;
  if (watches_moves_) {
    for (const auto& component : components_) component->OnMoved();
  }
  for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::UpdateWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(local_rotation_);
  const Mat4 local(Vec4(axes[0] * local_scale_.x, 0), Vec4(axes[1] * local_scale_.y, 0),
                   Vec4(axes[2] * local_scale_.z, 0), Vec4(local_position_, 1));
  // Asking the parent brings stale ancestors up to date first, so a fresh matrix never sits below
  // a stale one.
  local_to_world_ = parent_ ? parent_->LocalToWorld() * local : local;
  moved_ = false;
}

}  // namespace engine
