#pragma once

#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/holders/snapper.h"

namespace engine {
class ParticleSystem;
}

// The dripper, the blood bags, and the flow between a bag and a patient.
namespace game {

class DripMount;

/// A container that drips while it is held and not empty.
class DripLiquid : public LiquidContainer {
 public:
  DECLARE_TYPE(DripLiquid, LiquidContainer);

  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<ParticleSystem> m_Dripping;
  bool m_IsDripping = false;

 private:
  void OnLiquidColor(Color color) override;
};

/// A bag that hangs from a finger or a hook, and otherwise lies slumped.
class BloodBag : public Snapper {
 public:
  DECLARE_TYPE(BloodBag, Snapper);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ChangeState(bool up);

  Handle<SceneObject> m_StateUp, m_StateDown;
};

enum class BloodActions { None, Take, Give };

/// On a drip's needle. While that is worn, the bag on the hook empties, or fills if it was empty.
class BloodTransfer : public Component {
 public:
  DECLARE_TYPE(BloodTransfer, Component);

  void OnStart() override;
  void OnFrame() override;

  Handle<SnapperHolder> m_BagHolder;

 private:
  void Begin(LiquidContainer& bag);
  /// False when there is no more to move.
  bool Flow();
  void Reset();
  void SetSounding(bool sounding);

  Handle<DripMount> m_Needle;
  BloodActions m_ActionToDo = BloodActions::None;
  Handle<LiquidContainer> m_Bag;
  bool m_Filled = false;
};

}  // namespace game
