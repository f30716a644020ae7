/*
 * Runs the sliding panel: it starts loading the catalogue at start, fills the panel from it once,
 * and slides it in and out. Filling and opening can come in either order, so both Setup and
 * ShowDialog call LayOutOnceFilledAndOpen, and whichever comes second starts the layout. The base
 * class asks PicturesOf for the pictures and their sizes, and Setup takes the loaded ones by
 * position in that same order.
 */
#include "services/more_apps/more_apps.h"

#include "engine/gui/canvas.h"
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
// LayOut reckons with these: half a row from the last row's position to its lower edge, then the
// gap, then the footer.
constexpr float kHalfRow = 165, kGapBelowRows = 40, kFooterHeight = 540;

struct LivePanel {
  Handle<MoreApps> panel;
};

/// All the panel's pictures together, however large the window: 32 MiB.
constexpr double kMostPicturePixels = 8 << 20;

/// The window's pixels that a picture of `image` covers.
PictureFit DrawnFit(const Image& image) {
  const Vec2 box = image.GetRectTransform().Size() * Canvas::PixelsPerUnit();
  return {Vec2i(glm::ceil(box)), image.fit == Image::Fit::Cover};
}

/// Shrinks the boxes alike until the pictures, drawn at most that large, add up to no more than the budget.
void KeepWithinBudget(std::vector<MoreAppsBase::Picture>& pictures) {
  double pixels = 0;
  for (const auto& picture : pictures) pixels += double(picture.fit.box.x) * picture.fit.box.y;
  if (pixels <= kMostPicturePixels) return;
  // Area goes with the square of the side, hence the root. Boxes that add up to four times the
  // budget get a scale of 0.5 for each side.
  const auto scale = static_cast<float>(std::sqrt(kMostPicturePixels / pixels));
  // The conversion to whole pixels cuts off fractions, and the lower bound of 1 keeps a very thin
  // box from ending up with a side of zero.
  for (auto& picture : pictures) picture.fit.box = glm::max(Vec2i(Vec2(picture.fit.box) * scale), 1);
}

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
  // Starts loading before anyone opens the panel, so that it may already be filled by then.
  Init();
}

// The order is a contract with Setup: the featured picture, the featured icon, then one icon for
// each app.
std::vector<MoreApps::Picture> MoreApps::PicturesOf(const MoreAppsInfo& catalogue) const {
  // The rows do not exist yet, so the template row's icon gives the size for all of them.
  const PictureFit row_icon = DrawnFit(*m_BannerReference->GetComponent<MoreAppsButton>()->m_Icon);
  std::vector<Picture> pictures{{kFeaturedPicture, DrawnFit(*m_MainBanner->m_FeaturedImage)},
                                {kFeaturedIcon, DrawnFit(*m_MainBanner->m_Icon)}};
  for (const MoreAppsOtherApps& app : catalogue.AppList.value()) pictures.push_back({app.Name, row_icon});
  KeepWithinBudget(pictures);
  return pictures;
}

void MoreApps::Setup(const MoreAppsInfo& catalogue, std::vector<SpritePtr> pictures) {
  // OpenStore may call Init again while an earlier load is under way. A second result must not add
  // the rows and click handlers twice.
  if (m_AppsLoaded) return;
  // Has to come before any Present, which looks up the description keys at once.
  LanguageManager::Instance()->Load_JsonFile(catalogue.LanguageTable(), false);
  m_MainBanner->m_FeaturedImage->SetSprite(pictures.at(0));
  m_MainBanner->Present({catalogue.MainBannerAppName, catalogue.MainBannerAppDescriptionKey,
                         catalogue.MainBannerClickUrl, catalogue.MainBannerVideoUrl, pictures.at(1)});
  const std::vector<MoreAppsOtherApps>& apps = catalogue.AppList.value();
  for (size_t i = 0; i < apps.size(); ++i) {
    const MoreAppsOtherApps& app = apps[i];
    // The first two pictures belong to the featured block, so app 0 takes picture 2.
    AddRow({app.Name, app.DescriptionKey, app.ClickUrl, app.VideoUrl, pictures.at(i + 2)});
  }
  m_RateButton->on_click.Add([url = catalogue.RateUrl] { RateApp(url); });
  m_WebsiteButton->on_click.Add(OpenWebsite);

  m_AppsLoaded = true;
  LayOutOnceFilledAndOpen();
}

void MoreApps::AddRow(const MoreAppsButton::App& app) const {
  const Handle<SceneObject> row = Instantiate(*m_BannerReference, m_BannerParent->Owner());
  row->SetName(app.name);
  row->SetActive(true);
  const MoreAppsButton& button = *row->GetComponent<MoreAppsButton>();
  button.Present(app);
  // A row without a video id has nothing to watch, so its button is hidden.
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
    // The preloader stays until LayOut has finished.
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
  // Set before the layout call below, which tests it, and before the slide ends, when OnSlidOut
  // reads it.
  m_DialogOpened = open;
  // The window may have changed its width since the panel left.
  if (!m_Dialog->IsActiveSelf()) m_Dialog->SetLocalPosition(HiddenPosition());
  if (open) {
    m_Dialog->SetActive(true);
    LayOutOnceFilledAndOpen();
    // A panel reopened while it slides out is still registered, since only OnSlidOut unregisters
    // it. The test prevents a second registration.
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

// One panel width to the right of the open position at zero. It is worked out at each use because
// the width can change.
Vec3 MoreApps::HiddenPosition() const {
  return {m_Dialog->GetComponent<RectTransform>()->Size().x, 0, 0};
}

void MoreApps::OnSlidOut() {
  // The slide calls this at the end of either direction, and only a closed panel may be switched
  // off.
  if (m_DialogOpened) return;
  m_Dialog->SetActive(false);
  m_Back = BackManager::Instance()->Unregister(m_Back);
}

void MoreApps::LayOutOnceFilledAndOpen() {
  // The exchange is evaluated only when both conditions hold, so a call that comes too early does
  // not use up the one layout.
  if (m_AppsLoaded && m_DialogOpened && !std::exchange(isTextAndScrollSetup, true)) StartRoutine(LayOut());
}

Routine MoreApps::LayOut() {
  // The rows may have been made in this very frame, so their positions are read only after it has
  // ended.
  co_await EndOfFrame();
  const std::vector<Handle<SceneObject>> rows = m_BannerParent->Owner().Children();
  // An empty catalogue is still loading, as far as anyone can see.
  if (rows.empty()) co_return;
  const float last_row = rows.back()->GetComponent<RectTransform>()->AnchoredPosition().y;
  // With the last row at -825 and the parent at -600, the height is 165 + 825 + 40 = 1030. The
  // footer then goes to -1630, and the content becomes 1030 + 600 + 540 = 2170 high.
  const float top = m_BannerParent->AnchoredPosition().y, height = kHalfRow - last_row + kGapBelowRows;
  SetHeight(*m_BannerParent, height);
  m_Footer->SetAnchoredPosition({0, top - height});
  SetHeight(*m_ScrollContent, height - top + kFooterHeight);
  m_Preloader->SetActive(false);
}

}  // namespace services
