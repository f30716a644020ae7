#pragma once

// Components that make a picture or a text of the world follow the language.

#include "engine/platform/locale.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Gives its object a picture for each language.
class SpriteToLocalize : public Component {
 public:
  DECLARE_TYPE(SpriteToLocalize, Component);

  void OnStart() override;

 private:
  std::vector<DeviceLanguage> m_Languages;
  std::vector<SpritePtr> m_Sprites;  ///< Pairwise with the languages.
};

/// Shows a key's translation in its object's text.
class TextToLocalize : public Component {
 public:
  DECLARE_TYPE(TextToLocalize, Component);

  void OnStart() override;

 private:
  std::string m_Key;
};

}  // namespace game
