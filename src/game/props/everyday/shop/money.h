#pragma once

// The cash machine and its notes.

#include "engine/render/sprite.h"
#include "game/world/holders/mount_only.h"
#include "game/world/lasting_routine.h"

namespace engine {
class WorldText;
}

namespace game {

/// The cash machine. A tap pays out a copy of its child "Money", but after every eighth it rests for a while.
class ATM : public InteractableObject {
 public:
  DECLARE_TYPE(ATM, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

  CustomSoundType m_Sound = CustomSoundType::Null;
  float noteDelay = 1.1f;                           ///< Seconds from the last star to the note.
  float drawDelay = 120;                            ///< Seconds for which it refuses.
  std::vector<Handle<SceneObject>> m_CreatedMoney;  ///< Oldest first, without those that are stacked.

 private:
  Routine AnimateMoney();
  /// Starts or ends the refusal, if it is time to.
  bool MayPay();
  void CreateMoney();
  void Show(std::string text, float font_size);

  Handle<WorldText> m_Text;
  Handle<SceneObject> m_MoneyReference;
  int moneyMade = 0;
  float blockTime = 0;
  bool blocked = false;
  bool isPlaying = false;
  LastingRoutine paying_;
};

/// A banknote. Let go over another, it joins that one's fan for good.
class MoneyMountOnly : public MountOnly {
 public:
  DECLARE_TYPE(MoneyMountOnly, MountOnly);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;
  void ApplyMountVisual() override;

  std::vector<SpritePtr> m_Sprites;
  Handle<ATM> atmRef;
  int m_Count = 1;  ///< The next place in its own fan, or its place in another's.

 protected:
  void SetClosestTarget() override;

 private:
  /// A hand, the drawer or a fan has it.
  bool IsTaken() const;
};

}  // namespace game
