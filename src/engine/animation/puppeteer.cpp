/*
 * Advances the active puppeteers in the animation stage, from an app-wide list that they join on
 * activation and are dropped from once gone or inactive.
 */
#include "engine/animation/puppeteer.h"

#include "engine/engine.h"

namespace engine {

/// The puppeteers that were running at the last look.
class Puppeteer::Troupe {
 public:
  Troupe() {
    Engine::At(Stage::Animation, [this] { Perform(); });
  }

  std::vector<Handle<Puppeteer>> members;

 private:
  void Perform() {
    // By index, since an `Advance` may activate others and so lengthen the list.
    for (size_t i = 0; i < members.size(); ++i) {
      Puppeteer* member = members[i].Get();
      if (member && member->IsActiveAndEnabled()) Guarded([member] { member->Advance(Time::Delta()); });
    }
    // Clearing `in_troupe_` lets a later activation join again.
    std::erase_if(members, [](const auto& member) {
      if (member) member->in_troupe_ = member->IsActiveAndEnabled();
      return !member || !member->in_troupe_;
    });
  }
};

DEFINE_TYPE(Puppeteer) {
  FIELD(puppet_);
}

void Puppeteer::OnActivated() {
  if (!std::exchange(in_troupe_, true)) AppWide<Troupe>().members.emplace_back(this);
}

}  // namespace engine
