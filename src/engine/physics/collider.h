#pragma once

#include "engine/physics/bounds.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

struct Contact;

/// A flat area that follows its object, at the object's depth. It pushes nothing: rays and picks find it, and
/// when it touches a collider of another object, every component of both objects hears of the contact. It
/// counts while it is enabled and active; the moment that ends, so do its contacts.
class Collider : public Component {
 public:
  DECLARE_TYPE(Collider, Component);
  static constexpr bool kWakesFirst = true;

  /// From the object's position to the shape's origin, in local units.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // These answer for a collider that is switched off too.
  Shape WorldShape() const;
  Bounds WorldBounds() const;

  void OnActivated() override;
  void OnDeactivated() override;
  void OnMoved() override { MarkChanged(); }
  void OnLayerChanged() override { MarkChanged(); }
  void OnFieldsChanged() override { MarkChanged(); }

 protected:
  /// Fills an empty `shape` in local units, leaving the offset out.
  virtual void Outline(Shape& shape) const = 0;
  void MarkChanged();

 private:
  friend class ColliderIndex;
  friend class Contacts;

  void BuildWorldShape(Shape& shape) const;

  Vec2 offset_;

  // What the search for contacts reads of each neighbour, side by side.
  Rect indexed_box_;
  std::optional<int> index_entry_;
  int indexed_layer_ = 0;  ///< The object's, as of the last change.
  bool searched_ = false;  ///< In this step's search for contacts.

  bool awaits_indexing_ = false;
  bool awaits_regrouping_ = false;
  bool awaits_contact_search_ = false;
  Shape indexed_shape_;
  /// The indexed colliders whose margins meet its own, and only they, whenever none awaits regrouping.
  std::vector<Collider*> neighbours_;
  std::vector<Contact*> contacts_;
};

/// A rectangle, centred on the offset.
class BoxCollider : public Collider {
 public:
  DECLARE_TYPE(BoxCollider, Collider);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void Outline(Shape& shape) const override;

  Vec2 size_{1};
};

/// A disc around the offset. Scaled unevenly it stays round, and takes the larger scale.
class CircleCollider : public Collider {
 public:
  DECLARE_TYPE(CircleCollider, Collider);

 private:
  void Outline(Shape& shape) const override;

  float radius_ = 0.5f;
};

/// Any closed outline, concave or not, wound either way.
class PolygonCollider : public Collider {
 public:
  DECLARE_TYPE(PolygonCollider, Collider);

  const std::vector<Vec2>& Points() const { return points_; }

 private:
  void Outline(Shape& shape) const override;

  std::vector<Vec2> points_;
};

}  // namespace engine
