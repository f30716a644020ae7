#pragma once

#include "engine/gui/image.h"
#include "services/more_apps/versioned_download.h"

namespace services {

/// The menu's button that opens the more-apps panel. Its picture comes from the studio's server, and it stays
/// hidden until it has one.
class MoreAppsIcon : public VersionedDownload<MoreAppsIconInfo> {
 public:
  DECLARE_TYPE(MoreAppsIcon, ServerAdvertsBase);

  static Handle<MoreAppsIcon> Instance();
  static void SetGuiObjects(bool visible);

  MoreAppsIcon();

  void OpenStore();

  void OnCreate() override;
  void OnStart() override;

 private:
  void Init(const std::string& version);
  void GatherPictures(const MoreAppsIconInfo& document) override;
  std::vector<Picture> PicturesOf(const MoreAppsIconInfo& document) const override;
  void Setup(const MoreAppsIconInfo& document, std::vector<SpritePtr> pictures) override;

  Handle<Image> m_Sprite;
};

}  // namespace services
