#include "services/ads/cross_promo/cross_promote_bundle_video.h"

#include "engine/platform/links.h"
#include "library/functional/log.h"
#include "services/gate/kid_lock.h"

namespace services {
namespace {

constexpr float kCloseButtonDelay = 5;

}  // namespace

DEFINE_TYPE(CrossPromoteBundleVideo) {
  FIELD(m_Background);
  FIELD(m_Icon);
  FIELD(m_AppName);
  FIELD(m_CloseButton);
  FIELD(m_ImagePanel);
  FIELD(m_VideoPanel);
  OPERATION(OnButtonCloseAd);
  OPERATION(OnButtonOpenStore);
  OPERATION(OnVideoComplete);
  OPERATION(OnVideoError);
}

bool CrossPromoteBundleVideo::LoadAd() {
  const auto provider = CrossPromoteAddDataProvider::Instance();
  m_Data = provider ? provider->GetAddData() : std::nullopt;
  return m_Data.has_value();
}

bool CrossPromoteBundleVideo::IsAllLoaded() const {
  return m_Data && m_Data->Name && m_Data->Image && m_Data->Icon && m_Data->Title && m_Data->Url;
}

// The panel shows in this frame, which would otherwise unpack the creative's pictures itself before it draws
// them.
void CrossPromoteBundleVideo::InitAd() {
  const CrossPromoteAddData& creative = m_Data.value();
  for (const SpritePtr& picture : {creative.Image, creative.Icon}) {
    if (picture) Sprite::UnpackAhead(*picture);
  }
  m_Background->SetSprite(creative.Image);
  m_Icon->SetSprite(creative.Icon);
  m_AppName->SetText(creative.Title.value_or(""));
  url_on_screen_ = creative.Url.value_or("");

  m_ImagePanel->SetActive(true);
  m_CloseButton->SetActive(false);
  cor.Stop();
  cor = StartRoutine(ShowCloseButton(kCloseButtonDelay));
}

Routine CrossPromoteBundleVideo::ShowCloseButton(float delay) {
  Log::Debug(fmt::format("Delay: {}", delay));
  co_await Seconds(delay);
  m_CloseButton->SetActive(true);
}

void CrossPromoteBundleVideo::SetFinishAction(Action completed, Action failed) {
  waiting_.push_back({std::move(completed), std::move(failed)});
}

void CrossPromoteBundleVideo::SetInitialState() {
  // Left running, it would put a close button over the game after an early visit to the store.
  cor.Stop();
  for (const Handle<SceneObject>& part : {m_VideoPanel, m_ImagePanel, m_CloseButton}) part->SetActive(false);
  m_Background->SetSprite(nullptr);
  m_Icon->SetSprite(nullptr);
  LoadPicturesAgain();
}

// A picture's texture lives as long as its sprite, and a fresh sprite takes its pixels only when it is drawn.
void CrossPromoteBundleVideo::LoadPicturesAgain() {
  if (!m_Data) return;
  for (SpritePtr* picture : {&m_Data->Image, &m_Data->Icon}) {
    if (!*picture) continue;
    const std::string name = (*picture)->Name();
    picture->reset();
    *picture = Sprite::Load(name);
  }
}

void CrossPromoteBundleVideo::Finish(Action FinishActions::*outcome) {
  SetInitialState();
  for (const FinishActions& show : std::exchange(waiting_, {})) {
    if (show.*outcome) (show.*outcome)();
  }
}

void CrossPromoteBundleVideo::OnButtonCloseAd() {
  Finish(&FinishActions::m_CompleteAction);
}

void CrossPromoteBundleVideo::OnButtonOpenStore() {
  KidLock::Instance()->Guard([self = Handle(this), url = url_on_screen_] {
    Links::Open(url);
    if (self) self->OnButtonCloseAd();
  });
}

void CrossPromoteBundleVideo::OnVideoComplete() {
  m_VideoPanel->SetActive(false);
  m_ImagePanel->SetActive(true);
}

void CrossPromoteBundleVideo::OnVideoError() {
  Finish(&FinishActions::m_FailedAction);
}

}  // namespace services
