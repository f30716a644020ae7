/*
 * Brings a component's callbacks in line with its own flags and its object's activity, and ties
 * its routines and delayed calls to its life. Enabling and ending both set a flag and then go
 * through `Refresh`, which creates, activates or deactivates as needed and enters or removes the
 * component at the dispatcher. Routines stop when the object goes inactive, while delayed calls
 * wait on in the scheduler until they run or are cancelled.
 */
#include "engine/scene/component.h"

#include "engine/scene/dispatcher.h"
#include "engine/time/running_routine.h"

namespace engine {

/// An action that waits for its time.
class DelayedCall : public Waiter {
 public:
  DelayedCall(std::function<void()> action, std::string_view name) : name(name), action_(std::move(action)) {}

  void Resume() override {
    // The action is moved out before it runs, so it runs at most once, and a `Cancel` from inside
    // it does not destroy the function being run.
    if (const auto action = std::exchange(action_, nullptr)) action();
  }
  bool IsAbandoned() const override { return !action_; }
  void Cancel() { action_ = nullptr; }

  const std::string name;

 private:
  std::function<void()> action_;
};

namespace {

constexpr auto kIsOver = [](const auto& waiter) { return waiter->IsAbandoned(); };

}  // namespace

DEFINE_TYPE(Component) {
  FIELD(enabled_);
  OPERATION(SetEnabled);
}

Component::~Component() {
  StopAllRoutines();
  CancelInvoke();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Refresh() {
  if (life_ == Life::Dormant && !dying_ && owner_->IsActiveInHierarchy()) {
    life_ = Life::Creating;
    Guarded([this] { OnCreate(); });
    // `OnCreate` may have led to `End`, and `Ending` must not be overwritten.
    if (life_ == Life::Creating) life_ = Life::Created;
  }
  if (!owner_->IsActiveInHierarchy()) StopAllRoutines();

  const bool should_run = life_ == Life::Created && !dying_ && enabled_ && owner_->IsActiveInHierarchy();
  // `running_` changes before the callbacks, so a `Refresh` from within them does not repeat them.
  if (std::exchange(running_, should_run) == should_run) return;
  should_run ? AppWide<Dispatcher>().Add(*this) : AppWide<Dispatcher>().Remove(*this);
  Guarded([&] { should_run ? OnActivated() : OnDeactivated(); });
}

void Component::End() {
  dying_ = true;
  Refresh();
  if (life_ == Life::Creating || life_ == Life::Created) {
    life_ = Life::Ending;
    Guarded([this] { OnDestroyed(); });
  }
  // `Refresh` leaves the routines alone while the object is active, as when only this component is
  // destroyed.
  StopAllRoutines();
  CancelInvoke();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying_ || !owner_->IsActiveInHierarchy()) return {};
  std::erase_if(routines_, kIsOver);
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  // Listed before its first stretch runs, so that a `StopAllRoutines` from in there reaches it.
  routines_.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void Component::StopAllRoutines() {
  for (const auto& routine : std::exchange(routines_, {})) routine->Stop();
}

void Component::Invoke(std::function<void()> action, float seconds, std::string_view name) {
  if (dying_) return;
  std::erase_if(delayed_calls_, kIsOver);
  delayed_calls_.push_back(std::make_shared<DelayedCall>(std::move(action), name));
  AppWide<Scheduler>().Add(delayed_calls_.back(), Seconds(seconds));
}

void Component::Invoke(std::string_view operation, float seconds) {
  const BoundOperation bound = FindOperation(Reflect(), operation);
  if (!bound)
    throw std::logic_error(fmt::format("{} has no operation '{}'", TypeName(typeid(*this)), operation));
  Invoke([bound] { bound.Call(); }, seconds, operation);
}

void Component::CancelInvoke() {
  for (const auto& call : std::exchange(delayed_calls_, {})) call->Cancel();
}

void Component::CancelInvoke(std::string_view name) {
  // Goes over a copy; cancelled calls stay listed until the next `Invoke` sweeps them out.
  for (const auto& call : std::vector(delayed_calls_)) {
    if (call->name == name) call->Cancel();
  }
}

}  // namespace engine
