/*
 * At the start, each component adds a localizing component to its own object and supplies what
 * that one needs.
 */
#include "game/world/scenery/localizers.h"

#include "engine/text/label.h"
#include "services/language/localized_sprite.h"

namespace game {

DEFINE_TYPE(SpriteToLocalize) {
  FIELD(m_Languages);
  FIELD(m_Sprites);
}

void SpriteToLocalize::OnStart() {
  Owner().AddComponent<services::LocalizedSprite>([&](services::LocalizedSprite& localized) {
    // A language without a sprite makes at() throw; surplus sprites are ignored.
    for (size_t index = 0; index < m_Languages.size(); ++index)
      localized.AddLanguage(m_Languages[index], m_Sprites.at(index));
  });
}

DEFINE_TYPE(TextToLocalize) {
  FIELD(m_Key);
}

void TextToLocalize::OnStart() {
  // LocalizedText is given no key, so the label must hold it first.
  GetComponent<Label>()->SetText(m_Key);
  Owner().AddComponent<services::LocalizedText>();
}

}  // namespace game
