#pragma once

#include "engine/render/sprite.h"
#include "services/language/localized_text.h"

namespace services {

/// A picture for one language.
struct SpriteAndLanguage {
  DECLARE_TYPE(SpriteAndLanguage);

  DeviceLanguage m_Language = DeviceLanguage::English;
  SpritePtr m_Sprite;
};

/// Gives the `Image` or `SpriteRenderer` beside it the picture for the language, or else its first.
class LocalizedSprite : public LocalizedBehaviour {
 public:
  DECLARE_TYPE(LocalizedSprite, LocalizedBehaviour);

  void AddLanguage(DeviceLanguage language, SpritePtr sprite);
  void Translate() override;
  void ReTranslate();

  void OnActivated() override { Translate(); }
  void OnStart() override { ReTranslate(); }

 protected:
  virtual void Translate_Internal(const SpritePtr& sprite);

 private:
  SpritePtr GetSprite(DeviceLanguage language) const;

  std::vector<SpriteAndLanguage> m_Sprites;
};

}  // namespace services
