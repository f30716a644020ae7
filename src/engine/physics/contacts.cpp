#include "engine/physics/contacts.h"

#include "engine/engine.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/layer_rules.h"

namespace engine {
namespace {

/// What can be told without the shapes' points, from what the index keeps in the colliders themselves.
bool MayTouch(const Collider& a, const Collider& b) {
  return ColliderIndex::BoxesMeet(a, b) &&
         AppWide<LayerRules>().CanTouch(ColliderIndex::LayerOf(a), ColliderIndex::LayerOf(b)) &&
         &a.Owner() != &b.Owner();
}

bool ShapesTouch(const Collider& a, const Collider& b) {
  return ColliderIndex::ShapeOf(a)->Touches(*ColliderIndex::ShapeOf(b));
}

bool AreTouching(const Collider& a, const Collider& b) {
  return MayTouch(a, b) && ShapesTouch(a, b);
}

/// Only components that override `OnContactStay` are called: for the others it would do nothing.
void TellOfStay(const Contact& contact, Collider& own) {
  if (contact.over || !own.Owner().HearsContactStay()) return;
  own.Owner().NotifyComponents([&](Component& component) {
    if (!contact.over && component.HearsContactStay()) component.OnContactStay(contact.OtherThan(own));
  });
}

}  // namespace

Contacts::Contacts() {
  Engine::At(Stage::Contacts, [this] { Step(); });
}

void Contacts::Step() {
  const size_t older = contacts_.size();

  ending_.clear();
  beginning_.clear();
  AppWide<ColliderIndex>().TakeChanged(changed_);
  for (const Handle<Collider>& collider : changed_) FindChanges(*collider);
  for (const Handle<Collider>& collider : changed_) collider->searched_ = false;
  // By age, so that the order does not hang on how the index happens to be arranged.
  std::ranges::sort(beginning_, {}, [](const Pair& pair) {
    return std::pair(pair.first.Id().serial, pair.second.Id().serial);
  });

  for (Contact* contact : ending_) End(*contact);
  for (const Pair& pair : beginning_) Begin(pair);
  TellOfStaysAndSweep(older);
}

// One pass over the contacts both tells the first `older` of their stay and drops those that are over. One
// that a callback ends behind the pass is dropped in the next step: until then it is over and says nothing.
void Contacts::TellOfStaysAndSweep(size_t older) {
  size_t kept = 0;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    if (i < older) {
      TellOfStay(*contacts_[i], contacts_[i]->a);
      TellOfStay(*contacts_[i], contacts_[i]->b);
    }
    if (!contacts_[i]->over) contacts_[kept++].swap(contacts_[i]);
  }
  contacts_.resize(kept);
}

// A pair of two changed colliders is judged once, from the side searched first: the other side would come
// to the same answer.
void Contacts::FindChanges(Collider& collider) {
  for (Contact* contact : collider.contacts_) {
    if (contact->OtherThan(collider).searched_) continue;
    if (!AreTouching(contact->a, contact->b)) ending_.push_back(contact);
  }
  collider.searched_ = true;
  if (!ColliderIndex::ShapeOf(collider)) return;
  for (Collider* other : ColliderIndex::NeighboursOf(collider)) {
    if (other->searched_ || !MayTouch(collider, *other) || Between(collider, *other) ||
        !ShapesTouch(collider, *other))
      continue;
    const bool is_older = collider.Id().serial < other->Id().serial;
    beginning_.push_back(is_older ? Pair(collider, other) : Pair(other, collider));
  }
}

void Contacts::Begin(const Pair& pair) {
  if (!pair.first || !pair.second) return;
  Collider& a = *pair.first;
  Collider& b = *pair.second;
  const auto both_count = [&] { return a.IsActiveAndEnabled() && b.IsActiveAndEnabled(); };
  if (!both_count() || Between(a, b)) return;

  // Recorded only afterwards: if a callback switches a collider off, all still hear of the enter before the
  // exit.
  TellBoth(&Component::OnContactEnter, a, b);
  if (!both_count()) return TellBoth(&Component::OnContactExit, a, b);
  Contact* contact = contacts_.emplace_back(std::make_unique<Contact>(a, b)).get();
  a.contacts_.push_back(contact);
  b.contacts_.push_back(contact);
}

void Contacts::End(Contact& contact) {
  if (std::exchange(contact.over, true)) return;
  std::erase(contact.a.contacts_, &contact);
  std::erase(contact.b.contacts_, &contact);
  TellBoth(&Component::OnContactExit, contact.a, contact.b);
}

void Contacts::EndAllOf(Collider& collider) {
  while (!collider.contacts_.empty()) End(*collider.contacts_.front());
}

void Contacts::TellBoth(Callback callback, Collider& a, Collider& b) const {
  if (silent_) return;
  a.Owner().NotifyComponents([&](Component& component) { (component.*callback)(b); });
  b.Owner().NotifyComponents([&](Component& component) { (component.*callback)(a); });
}

Contact* Contacts::Between(const Collider& a, const Collider& b) {
  // A floor touches hundreds of things, each of which touches few.
  if (a.contacts_.size() > b.contacts_.size()) return Between(b, a);
  const auto found =
      std::ranges::find(a.contacts_, &b, [&](Contact* contact) { return &contact->OtherThan(a); });
  return found == a.contacts_.end() ? nullptr : *found;
}

}  // namespace engine
