#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Splashes mud on a few of its spots.
class DirtPositions : public Component {
 public:
  DECLARE_TYPE(DirtPositions, Component);

  void OnActivated() override;
  /// Fills the slots whose dirt has been rubbed away.
  void RecreateDirt();
  void RecreateDirt(int index);

  std::vector<Handle<SceneObject>> m_Dirt1{3};  ///< The slots; no more than there are spots.

 private:
  std::vector<Handle<SceneObject>> m_Positions;
  Handle<SceneObject> m_DirtReference;
  std::vector<int> m_Indexes;  ///< The spots, shuffled.
};

/// Fades the splash that is its parent while something that cleans touches it.
class Dirt : public Component {
 public:
  DECLARE_TYPE(Dirt, Component);

  static constexpr std::string_view m_CleanTag = "Clean";

  void OnStart() override;
  void OnContactStay(Collider& other) override;
  void Clear();

 private:
  Handle<SpriteRenderer> m_Sprite;
};

}  // namespace game
