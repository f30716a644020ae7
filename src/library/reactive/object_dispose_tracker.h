#pragma once

#include "engine/scene/component.h"
#include "library/reactive/tracker.h"

namespace library {

/// A tracker that is disposed when its object is destroyed.
class ObjectDisposeTracker : public Component {
 public:
  DECLARE_TYPE(ObjectDisposeTracker, Component);

  const ITracker& tracker() const { return tracker_; }
  void Track(const IDisposable& disposable) const { tracker_.Track(disposable); }
  void Untrack(const IDisposable& disposable) const { tracker_.Untrack(disposable); }

  void OnDestroyed() override { tracker_.Dispose(); }
  /// The clone of a tracker on an object that is never active gets no `OnDestroyed`.
  ~ObjectDisposeTracker() override;

 private:
  DisposableTracker tracker_;
};

/// The tracker that lasts as long as the object; the first call adds it.
ITracker AsDisposableTracker(SceneObject& object);
ITracker AsDisposableTracker(const Component& component);

/// Has the object or component destroyed when `tracker` is disposed.
void Track(const ITracker& tracker, Handle<Object> object);

}  // namespace library
