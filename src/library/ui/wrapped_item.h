#pragma once

// Entries of a `DynamicLayout` that show a value in a copy of a template.

#include "library/ui/dynamic_layout.h"

namespace library {

/// Lends out copies of a template, and takes them back.
template <class Template>
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual Handle<Template> Get() = 0;
  virtual void Release(Handle<Template> copy) = 0;
};

/// What both kinds share: the template gives the size, and the value alone decides equality.
template <class A, class Template>
class WrappedItemBase : public DynamicLayout::IEntry {
 public:
  /// Fills a copy from the value. What it throws is logged, and the copy is shown all the same.
  using Setup = std::function<void(const A&, Template&, const ITracker&)>;

  WrappedItemBase(A value, Handle<Template> original, Setup setup)
      : value(std::move(value)), template_(original), setup_(std::move(setup)) {}

  Vec2 anchorMin() const override { return RectOf(*template_)->AnchorMin(); }
  Vec2 anchorMax() const override { return RectOf(*template_)->AnchorMax(); }
  Vec2 rectSize() const override { return RectOf(*template_)->Size(); }

  bool Equals(const IEntry& other) const override {
    if (&other == this) return true;
    return typeid(other) == typeid(*this) &&
           AreEqual(value, static_cast<const WrappedItemBase&>(other).value);
  }
  size_t GetHashCode() const override { return HashOf(value); }

  const A value;

 protected:
  static Handle<RectTransform> RectOf(const Component& component) {
    return component.GetComponent<RectTransform>();
  }
  Handle<RectTransform> Fill(Template& copy, const ITracker& tracker) const {
    Guarded([&] { setup_(value, copy, tracker); });
    return RectOf(copy);
  }

  Handle<Template> template_;

 private:
  Setup setup_;
};

/// Makes a fresh copy whenever it comes into view.
template <class A, class Template>
class WrappedItem final : public WrappedItemBase<A, Template> {
 public:
  using WrappedItemBase<A, Template>::WrappedItemBase;

  Handle<RectTransform> InstantiateVisual(SceneObject& parent, const ITracker& tracker) const override {
    return this->Fill(*Instantiate(*this->template_, parent), tracker);
  }
  void DestroyVisual(Handle<RectTransform> visual) const override {
    if (visual) Destroy(visual->Owner());
  }
};

/// Borrows a copy while it is in view. Putting that copy under the content is up to the pool.
template <class A, class Template>
class WrappedPooledItem final : public WrappedItemBase<A, Template> {
 public:
  WrappedPooledItem(A value, Handle<Template> original, std::shared_ptr<IObjectPool<Template>> pool,
                    typename WrappedPooledItem::Setup setup)
      : WrappedItemBase<A, Template>(std::move(value), original, std::move(setup)), pool_(std::move(pool)) {}

  Handle<RectTransform> InstantiateVisual(SceneObject&, const ITracker& tracker) const override {
    const Handle<Template> copy = pool_->Get();
    const Handle<RectTransform> visual = this->Fill(*copy, tracker);
    tracker.Track([pool = pool_, copy] { pool->Release(copy); });
    return visual;
  }
  void DestroyVisual(Handle<RectTransform>) const override {}

 private:
  std::shared_ptr<IObjectPool<Template>> pool_;
};

namespace WrappedItemFn {

template <class Value, class Template>
auto A(Value value, Handle<Template> original, auto setup) {
  return std::make_shared<const WrappedItem<Value, Template>>(std::move(value), original, std::move(setup));
}

template <class Value, class Template>
auto A(Value value, Handle<Template> original, auto pool, auto setup) {
  return std::make_shared<const WrappedPooledItem<Value, Template>>(std::move(value), original,
                                                                    std::move(pool), std::move(setup));
}

}  // namespace WrappedItemFn
}  // namespace library
