#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Two colliders whose objects have been told that they touch.
struct Contact {
  Collider& a;
  Collider& b;
  /// Once it is over, the colliders may be gone.
  bool over = false;

  Collider& OtherThan(const Collider& one) const { return &one == &a ? b : a; }
};

/// Tells objects of their contacts in each fixed step: exits, then enters, then stays. Only colliders that
/// have changed are tested; two that rest stay as they were. Whatever the callbacks do, each enter is
/// followed by one exit.
class Contacts {
 public:
  Contacts();

  void EndAllOf(Collider& collider);
  /// The app's end is no parting that anyone should react to.
  void ShutDown() { silent_ = true; }

 private:
  using Pair = std::pair<Handle<Collider>, Handle<Collider>>;
  using Callback = void (Component::*)(Collider&);

  void Step();
  void FindChanges(Collider& collider);
  void TellOfStaysAndSweep(size_t older);
  void Begin(const Pair& pair);
  void End(Contact& contact);
  void TellBoth(Callback callback, Collider& a, Collider& b) const;
  static Contact* Between(const Collider& a, const Collider& b);

  /// Oldest first. Those that are over stay until the end of the next step.
  std::vector<std::unique_ptr<Contact>> contacts_;
  bool silent_ = false;

  // Kept between steps for their memory only.
  std::vector<Handle<Collider>> changed_;
  std::vector<Contact*> ending_;
  std::vector<Pair> beginning_;
};

}  // namespace engine
