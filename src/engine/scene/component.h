#pragma once

#include <array>

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
class DelayedCall;

/// Behaviour or data on a scene object. A component lives like this:
///
///  1. Its fields are set, from data or from the component it is cloned from; `OnLoaded`.
///  2. `OnCreate`, when its object is first active in the hierarchy.
///  3. `OnActivated`, whenever it becomes both enabled and active; `OnDeactivated` when that ends.
///  4. `OnStart`, once, ahead of its first frame; then the per-frame callbacks while it is enabled and
///  active.
///  5. `OnDestroyed`, if `OnCreate` ran.
///
/// Only the per-frame callbacks that a class overrides cost anything.
class Component : public Object, public ComponentLookups<Component> {
 public:
  DECLARE_TYPE(Component);
  ~Component() override;

  SceneObject& Owner() const { return *owner_; }
  const std::string& Name() const { return owner_->Name(); }
  Vec3 Position() const { return owner_->Position(); }
  void SetPosition(Vec3 position) { owner_->SetPosition(position); }
  std::string ToString() const override { return Name(); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnActivated` and `OnDeactivated`.
  bool IsActiveAndEnabled() const { return running_; }
  bool IsCreated() const { return life_ != Life::Dormant; }

  /// Runs `routine` to its first wait now, and on from there frame by frame. It ends for good when the object
  /// is deactivated or this component destroyed, so it may use `this`. An inactive object starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `action` after `seconds` of game time, even if the object is inactive by then. The call is dropped
  /// with this component, so it may capture `this`. A name lets it be cancelled singly.
  void Invoke(std::function<void()> action, float seconds, std::string_view name = {});
  /// The same for one of this component's operations.
  void Invoke(std::string_view operation, float seconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);

  // Life cycle

  /// Runs for inactive objects and templates too: derive state from the own fields here, and start nothing.
  virtual void OnLoaded() {}
  virtual void OnCreate() {}
  virtual void OnActivated() {}
  virtual void OnStart() {}
  virtual void OnDeactivated() {}
  /// The object has gone inactive. Unlike `OnDeactivated`, this reaches a disabled component too.
  virtual void OnObjectDeactivated() {}
  virtual void OnDestroyed() {}

  // Every frame, in this order

  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// The animator on this object has just posed it.
  virtual void OnAnimationMove() {}
  virtual void OnLateFrame() {}

  // The world. These reach disabled components too.

  virtual void OnContactEnter(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnContactExit(Collider& /*other*/) {}
  virtual void OnBecameVisible() {}
  virtual void OnRectSizeChanged() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // Changes to the own object. These come whether or not `OnCreate` has run.

  virtual void OnParentChanged() {}
  /// A child came, went or changed its place in the order.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  /// The world pose has changed since it was last read. Only take note here: read and change nothing.
  virtual void OnMoved() {}
  /// An animation has written to this component's fields.
  virtual void OnFieldsChanged() {}

  /// Set by classes that others rely on in their `OnCreate`, such as cameras and colliders: among the
  /// components that are activated together, these come first.
  static constexpr bool kWakesFirst = false;

  /// Which of the costly callbacks `T` overrides.
  template <class T>
  static constexpr unsigned TraitsOf() {
    constexpr bool fixed_step = !requires {
      Inherited(&T::OnFixedStep);
    };
    constexpr bool frame = !requires {
      Inherited(&T::OnFrame);
    };
    constexpr bool late_frame = !requires {
      Inherited(&T::OnLateFrame);
    };
    constexpr bool moves = !requires {
      Inherited(&T::OnMoved);
    };
    constexpr bool stay = !requires {
      Inherited(&T::OnContactStay);
    };
    constexpr bool visibility = !requires {
      Inherited(&T::OnBecameVisible);
    };
    constexpr bool animation_move = !requires {
      Inherited(&T::OnAnimationMove);
    };
    return stay * kContactStay | fixed_step * kFixedStep | frame * kFrame | late_frame * kLateFrame |
           moves * kWatchesMoves | T::kWakesFirst * kWakesEarly | visibility * kWatchesVisibility |
           animation_move * kAnimationMove;
  }
  bool WatchesVisibility() const { return Has(kWatchesVisibility); }
  bool HearsContactStay() const { return Has(kContactStay); }

 private:
  friend class Dispatcher;
  friend class SceneObject;
  friend class Stagehand;

  static constexpr unsigned kFixedStep = 1, kFrame = 2, kLateFrame = 4, kWatchesMoves = 8, kWakesEarly = 16,
                            kContactStay = 32, kWatchesVisibility = 64, kAnimationMove = 128;
  enum class Life : uint8_t { Dormant, Creating, Created, Ending };

  static void Inherited(void (Component::*)());
  static void Inherited(void (Component::*)(Collider&));

  bool Has(unsigned trait) const { return (traits_ & trait) != 0; }
  /// Makes the calls that bring the component in line with its flag and its object's activity.
  void Refresh();
  /// Makes the last calls of its life.
  void End();

  SceneObject* owner_ = nullptr;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<std::shared_ptr<DelayedCall>> delayed_calls_;
  std::array<int, 3> dispatch_slots_{-1, -1, -1};
  unsigned traits_ = 0;
  Life life_ = Life::Dormant;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

/// Destroys an object with its descendants, or one component, at the end of the frame in which `seconds` have
/// passed. Does nothing for one that is gone already.
void Destroy(Handle<Object> target, float seconds = 0);
void DestroyImmediate(Handle<Object> target);

/// A deep copy of an object or template: the authored fields, with references inside it pointing into the
/// copy. Under a parent it has the original's local pose; at the top level, its world pose. It is awake when
/// this returns.
Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent = {});
/// The same, at a given place in the world.
Handle<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation = {},
                                Handle<SceneObject> parent = {});

/// Copies the object of `original` and gives the copy's counterpart of that component.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const T& original, Handle<SceneObject> parent = {}) {
  const auto siblings = original.template GetComponents<T>();
  const auto index = std::ranges::find(siblings, original.Id(), &Handle<T>::Id) - siblings.begin();
  return Instantiate(original.Owner(), parent)->template GetComponents<T>().at(index);
}

}  // namespace engine
