#include "services/more_apps/more_apps.h"

#include "engine/gui/rect_transform.h"
#include "engine/platform/settings.h"
#include "library/util/tween_adaptive.h"
#include "services/gate/kid_lock.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/language/language_manager.h"
#include "services/sound/service_sound_manager.h"

namespace services {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kHalfRow = 165, kGapBelowRows = 40, kFooterHeight = 540;

struct LivePanel {
  Handle<MoreApps> panel;
};

void SetHeight(RectTransform& rect, float height) {
  rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace

DEFINE_TYPE(MoreApps) {
  FIELD(m_Preloader);
  FIELD(m_MainBanner);
  FIELD(m_BannerReference);
  FIELD(m_BannerParent);
  FIELD(m_Footer);
  FIELD(m_ScrollContent);
  FIELD(m_RateButton);
  FIELD(m_WebsiteButton);
  OPERATION(OnBackButton);
}

Handle<MoreApps> MoreApps::Instance() {
  return AppWide<LivePanel>().panel;
}

void MoreApps::OnCreate() {
  AppWide<LivePanel>().panel = this;
}

void MoreApps::OnStart() {
  m_Dialog = Owner().Find("Panel");
  m_Dialog->SetLocalPosition(HiddenPosition());
  m_Dialog->SetActive(false);
  Init();
}

bool MoreApps::Setup(const MoreAppsInfo& catalogue) {
  if (m_AppsLoaded) return true;
  const SpritePtr picture = StoredPicture(kFeaturedPicture), icon = StoredPicture(kFeaturedIcon);
  std::vector<MoreAppsButton::App> rows;
  for (const MoreAppsOtherApps& app : catalogue.AppList.value()) {
    rows.push_back({app.Name, app.DescriptionKey, app.ClickUrl, app.VideoUrl, StoredPicture(app.Name)});
  }
  if (!picture || !icon || std::ranges::count(rows, nullptr, &MoreAppsButton::App::icon)) return false;

  LanguageManager::Instance()->Load_JsonFile(catalogue.LanguageTable(), false);
  m_MainBanner->m_FeaturedImage->SetSprite(picture);
  m_MainBanner->Present({catalogue.MainBannerAppName, catalogue.MainBannerAppDescriptionKey,
                         catalogue.MainBannerClickUrl, catalogue.MainBannerVideoUrl, icon});
  for (const MoreAppsButton::App& row : rows) AddRow(row);
  m_RateButton->on_click.Add([url = catalogue.RateUrl] { RateApp(url); });
  m_WebsiteButton->on_click.Add(OpenWebsite);

  m_AppsLoaded = true;
  LayOutOnceFilledAndOpen();
  return true;
}

void MoreApps::AddRow(const MoreAppsButton::App& app) const {
  const Handle<SceneObject> row = Instantiate(*m_BannerReference, m_BannerParent->Owner());
  row->SetName(app.name);
  row->SetActive(true);
  const MoreAppsButton& button = *row->GetComponent<MoreAppsButton>();
  button.Present(app);
  button.m_WatchVideo->Owner().SetActive(!app.video_id.empty());
}

void MoreApps::RateApp(const std::string& url) {
  Log::Info("MoreApps RateApp");
  OpenServerLink(url);
}

void MoreApps::OpenWebsite() {
  Log::Info("MoreApps OpenWebsite");
  KidLock::Instance()->GuardLink(Settings::Get<std::string>("links.website"));
}

void MoreApps::OpenStore() {
  Log::Info("MoreApps Open");
  if (!m_AppsLoaded) {
    m_Preloader->SetActive(true);
    Init();
  }
  ShowDialog(true);
}

void MoreApps::OnBackButton() {
  ServiceSoundManager::Instance()->CreateAudioElement("ButtonClick", Owner());
  OnBack();
}

void MoreApps::OnBack() {
  Log::Info("MoreApps OnBack");
  ShowDialog(false);
}

void MoreApps::ShowDialog(bool open) {
  GuiElementsManager::Instance()->SetElementStatus("Dock", "MoreApps", open);
  m_DialogOpened = open;
  // The window may have changed its width since the panel left.
  if (!m_Dialog->IsActiveSelf()) m_Dialog->SetLocalPosition(HiddenPosition());
  if (open) {
    m_Dialog->SetActive(true);
    LayOutOnceFilledAndOpen();
    if (!m_Back)
      m_Back = BackManager::Instance()->Register(
          std::make_shared<BackEntity>([self = Handle(this)] { self->OnBack(); }));
  }
  TweenAdaptive::Begin(*m_Dialog)
      .DelayUpdateFrames(2)
      .FinishMethod([this] { OnSlidOut(); })
      .New<LocalPositionTA>()
      .Set(open ? Vec3() : HiddenPosition(), kSlideSeconds)
      .SmoothOut(0.2f)
      .SmoothIn(10)
      .Next()
      .Go();
}

Vec3 MoreApps::HiddenPosition() const {
  return {m_Dialog->GetComponent<RectTransform>()->Size().x, 0, 0};
}

void MoreApps::OnSlidOut() {
  if (m_DialogOpened) return;
  m_Dialog->SetActive(false);
  m_Back = BackManager::Instance()->Unregister(m_Back);
}

void MoreApps::LayOutOnceFilledAndOpen() {
  if (m_AppsLoaded && m_DialogOpened && !std::exchange(isTextAndScrollSetup, true)) StartRoutine(LayOut());
}

Routine MoreApps::LayOut() {
  co_await EndOfFrame();
  const std::vector<Handle<SceneObject>> rows = m_BannerParent->Owner().Children();
  const float last_row =
      rows.empty() ? kHalfRow : rows.back()->GetComponent<RectTransform>()->AnchoredPosition().y;
  const float top = m_BannerParent->AnchoredPosition().y, height = kHalfRow - last_row + kGapBelowRows;
  SetHeight(*m_BannerParent, height);
  m_Footer->SetAnchoredPosition({0, top - height});
  SetHeight(*m_ScrollContent, height - top + kFooterHeight);
  m_Preloader->SetActive(false);
}

}  // namespace services
