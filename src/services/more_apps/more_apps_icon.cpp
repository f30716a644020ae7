/*
 * Loads the picture of the button that opens the panel, and shows the button once the picture is
 * there. OnStart hides it and waits for the server's version, Init picks the stored document or a
 * download, and Setup puts the picture in and reveals the button. The version request is shared
 * with the panel.
 */
#include "services/more_apps/more_apps_icon.h"

#include "engine/gui/rect_transform.h"
#include "services/analytics/analytics.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/more_apps/more_apps.h"
#include "services/more_apps/studio_server.h"
#include "services/sound/service_sound_manager.h"

namespace services {
namespace {

constexpr char kPictureName[] = "Icon";
// Takes the place of a version that could not be had, so that Init can compare it like any other.
constexpr char kUnknownVersion[] = "-";

struct LiveIcon {
  Handle<MoreAppsIcon> icon;
};

}  // namespace

DEFINE_TYPE(MoreAppsIcon) {
  FIELD(m_Sprite);
  OPERATION(OpenStore);
}

MoreAppsIcon::MoreAppsIcon()
    : VersionedDownload({&MaServicesDataJson::MoreAppsIconLink, "MoreAppsIconInfo", "MoreAppsIconInfoVersion",
                         "MoreAppsIconInfo"}) {}

Handle<MoreAppsIcon> MoreAppsIcon::Instance() {
  return AppWide<LiveIcon>().icon;
}

void MoreAppsIcon::SetGuiObjects(bool visible) {
  // The flag is inverted: true is set to hide the icon, and false to show it.
  GuiElementsManager::Instance()->SetElementStatus("MoreAppsIcon", "Creator", !visible);
}

void MoreAppsIcon::OnCreate() {
  AppWide<LiveIcon>().icon = this;
}

void MoreAppsIcon::OnStart() {
  SetGuiObjects(false);
  moreAppsVersionFuture().Subscribe([self = Handle(this)](const Option<std::string>& version) {
    if (self) self->Init(version.GetOrElse(kUnknownVersion));
  });
}

void MoreAppsIcon::Init(const std::string& version) {
  m_RemoteVersion = Some(version);
  const std::string stored = GetCachedVersion();
  // An empty stored version counts as nothing stored. Without the second test, an empty version
  // from the server would match it and no download would start.
  stored == version && !stored.empty() ? LoadFromPersistentIfPossible() : DownloadMainJson(version);
}

void MoreAppsIcon::GatherPictures(const MoreAppsIconInfo& document) {
  if (document.IconBinary.empty()) throw ContentError("More Apps: the icon's document has no IconBinary.");
  // The file must bear the name that PicturesOf gives, with ".png" added.
  SaveFileFrom64(GetPersistentPath(), document.IconBinary, kPictureName + std::string(".png"));
}

std::vector<MoreAppsIcon::Picture> MoreAppsIcon::PicturesOf(const MoreAppsIconInfo&) const {
  // It takes the picture's own size.
  return {{kPictureName, {}}};
}

void MoreAppsIcon::Setup(const MoreAppsIconInfo&, std::vector<SpritePtr> pictures) {
  // The only picture, as PicturesOf asks for just one.
  const SpritePtr& picture = pictures.at(0);
  SetGuiObjects(true);
  m_Sprite->SetSprite(picture);
  m_Sprite->GetRectTransform().SetSizeDelta(picture->size);
}

void MoreAppsIcon::OpenStore() {
  ServiceSoundManager::Instance()->CreateAudioElement("ButtonClick", Owner());
  Analytics::instance().LogEvent("MA_Open");
  // Needs a panel whose OnCreate has run, since that is where Instance gets its value.
  MoreApps::Instance()->OpenStore();
}

}  // namespace services
