/*
 * Turns a collider's local outline into a world shape and reports changes to the index. Subclasses
 * supply only Outline; BuildWorldShape adds the offset and the object's pose. Every change ends in
 * MarkChanged, which merely notes the collider, and the index rebuilds the shape later.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"

namespace engine {

DEFINE_TYPE(Collider) {
  FIELD(offset_);
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  MarkChanged();
}

Shape Collider::WorldShape() const {
  Shape shape;
  BuildWorldShape(shape);
  return shape;
}

Bounds Collider::WorldBounds() const {
  const Shape shape = WorldShape();
  if (!shape.IsValid()) return {Position()};
  const Rect box = shape.Box();
  return {WithZ(box.Center(), Position().z), WithZ(box.Size() / 2.f, 0)};
}

void Collider::BuildWorldShape(Shape& shape) const {
  // The index passes the same shape again and again, and Outline expects it empty.
  shape.points.clear();
  shape.radius = 0;
  Outline(shape);
  const Mat4& to_world = Owner().LocalToWorld();
  for (Vec2& point : shape.points) point = to_world * Vec4(point + offset_, 0, 1);
  // Scales of 2 and 3 turn a radius of 0.5 into 1.5.
  shape.radius *= std::max(glm::length(to_world[0]), glm::length(to_world[1]));
}

void Collider::OnActivated() {
  // The first collider sets the search for contacts going.
  AppWide<Contacts>();
  MarkChanged();
}

void Collider::OnDeactivated() {
  // Leaving the index first means that exit callbacks can no longer find this collider by a query.
  AppWide<ColliderIndex>().Remove(*this);
  AppWide<Contacts>().EndAllOf(*this);
}

void Collider::MarkChanged() {
  // One that is switched off needs no note, since activation marks it.
  if (IsActiveAndEnabled()) AppWide<ColliderIndex>().NoteChange(*this);
}

DEFINE_TYPE(BoxCollider) {
  FIELD(size_);
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  MarkChanged();
}

void BoxCollider::Outline(Shape& shape) const {
  const Vec2 half = size_ / 2.f;
  shape.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

DEFINE_TYPE(CircleCollider) {
  FIELD(radius_);
}

void CircleCollider::Outline(Shape& shape) const {
  shape.points = {Vec2()};
  shape.radius = std::abs(radius_);
}

DEFINE_TYPE(PolygonCollider) {
  FIELD(points_);
}

void PolygonCollider::Outline(Shape& shape) const {
  shape.points = points_;
}

}  // namespace engine
