#pragma once

// Scales. Each is one tree of objects: a plate, holders of which only one is used at a time, and a display.

#include <algorithm>
#include <vector>

#include "engine/math/random.h"
#include "game/props/clinic/check_up/scales_display.h"
#include "game/props/clinic/nursery/baby_snapper_holder.h"
#include "game/world/holders/animation_snapper.h"

namespace game {

/// What the plate and the holders of a scale share.
template <class Parent>
class ScalesMember : public Parent {
 public:
  DECLARE_TYPE(ScalesMember, Parent) {
    FIELD(m_Text);
    FIELD(m_AnimationTween);
  }

  Handle<ScalesDisplay> m_Text;
  Handle<UITweener> m_AnimationTween;  ///< Forwards under a load, if there is one.

 protected:
  bool IsOtherwiseLoaded() const {
    return std::ranges::any_of(m_OtherCs, [this](const Handle<SnapperHolder>& holder) {
      return holder->Id() != this->Id() && holder->m_HoldingObject;
    });
  }
  void ShowLoad(bool loaded) {
    if (m_AnimationTween) m_AnimationTween->Play(loaded);
  }

  std::vector<Handle<SnapperHolder>> m_OtherCs;
};

/// A holder that counts up a random weight for whoever is put on it.
template <class Holder>
class ScalesHolder : public ScalesMember<Holder> {
 public:
  DECLARE_TYPE(ScalesHolder, ScalesMember<Holder>) {
    FIELD(m_RandomValues);
    FIELD(m_SnapperParent);
  }

  void OnStart() override {
    // Ahead of the start's own snap, whose occupant may bring holders that are not the scale's.
    if (m_SnapperParent) this->m_OtherCs = m_SnapperParent->template GetComponentsInChildren<SnapperHolder>();
    Holder::OnStart();
  }
  void OnSnapped(Snapper& thing) override {
    Holder::OnSnapped(thing);
    Weigh(Random::Range(m_RandomValues.x, m_RandomValues.y));
  }
  void OnReleased(Snapper& thing) override {
    Holder::OnReleased(thing);
    Weigh(0);
  }

  Vec2 m_RandomValues{50, 80};
  Handle<SceneObject> m_SnapperParent;  ///< The scale's root. Without it, nobody is refused.

 protected:
  bool CanTake(const Snapper& thing) const override {
    return !this->IsOtherwiseLoaded() && Holder::CanTake(thing);
  }
  virtual void Weigh(float weight) = 0;
};

/// The plate, which weighs the finger while the scale is empty.
class ScalesInteraction : public ScalesMember<InteractableObject> {
 public:
  DECLARE_TYPE(ScalesInteraction, ScalesMember<InteractableObject>);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

 private:
  void Weigh(int weight);
};

/// Where a person stands on a scale.
class ScalesCharSnapperHolder : public ScalesHolder<AnimationSnapper> {
 public:
  DECLARE_TYPE(ScalesCharSnapperHolder, ScalesHolder<AnimationSnapper>);

 private:
  void Weigh(float weight) override;
};

/// Where a baby sits or lies on a scale.
class ScalesSnapperHolder : public ScalesHolder<BabySnapperHolder> {
 public:
  DECLARE_TYPE(ScalesSnapperHolder, ScalesHolder<BabySnapperHolder>);

 private:
  void Weigh(float weight) override;
};

}  // namespace game
