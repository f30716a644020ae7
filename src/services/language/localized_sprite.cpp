/*
 * Picks the picture for the manager's current language and hands it to the image or sprite
 * renderer on the same object, remembering the language last applied to avoid repeating the work.
 */
#include "services/language/localized_sprite.h"

#include "engine/gui/image.h"
#include "engine/render/sprite_renderer.h"
#include "services/language/language_manager.h"

namespace services {

DEFINE_TYPE(SpriteAndLanguage) {
  FIELD(m_Language);
  FIELD(m_Sprite);
}

DEFINE_TYPE(LocalizedSprite) {
  FIELD(m_Sprites);
  OPERATION(Translate);
  OPERATION(ReTranslate);
}

// Order matters: the first picture added is the fallback. One added for the language already
// applied shows only after `ReTranslate`.
void LocalizedSprite::AddLanguage(DeviceLanguage language, SpritePtr sprite) {
  m_Sprites.push_back({language, std::move(sprite)});
}

void LocalizedSprite::ReTranslate() {
  // Forgetting the language forces the next `Translate` to apply the picture again.
  m_CurLanguage = None;
  Translate();
}

void LocalizedSprite::Translate() {
  if (!LanguageManager::Instance()) return;
  const DeviceLanguage language = LanguageManager::Instance()->GetLanguage();
  // The exchange records the new language and compares the old one in a single step.
  if (std::exchange(m_CurLanguage, Some(language)) != Some(language)) Translate_Internal(GetSprite(language));
}

SpritePtr LocalizedSprite::GetSprite(DeviceLanguage language) const {
  if (m_Sprites.empty()) return nullptr;
  const auto found = std::ranges::find(m_Sprites, language, &SpriteAndLanguage::m_Language);
  return (found == m_Sprites.end() ? m_Sprites.front() : *found).m_Sprite;
}

void LocalizedSprite::Translate_Internal(const SpritePtr& sprite) {
  if (const auto image = GetComponent<Image>()) {
    image->SetSprite(sprite);
    // The image takes on the picture's size; without a picture it keeps its own.
    if (sprite) image->GetRectTransform().SetSizeDelta(sprite->size);
  }
  if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

}  // namespace services
