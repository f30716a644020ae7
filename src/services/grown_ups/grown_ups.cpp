/*
 * Takes a tap on the menu icon through the gate to a sliding panel of links. Open has the gate
 * ask, ShowDialog moves the panel either way, and OnSlidOut finishes the closing. The panel's
 * active flag follows _dialogEnabled through the subscription made in OnStart, and ShowDialog
 * reads that flag to tell whether there is anything to do. The links themselves are looked up in
 * the settings when they are clicked.
 */
#include "services/grown_ups/grown_ups.h"

#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/scene/templates.h"
#include "library/functional/log.h"
#include "library/reactive/object_dispose_tracker.h"
#include "library/util/tween_adaptive.h"
#include "services/analytics/analytics.h"
#include "services/gate/kid_lock.h"
#include "services/grown_ups/social_button.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/gui_elements/sliding_docks.h"
#include "services/sound/service_sound_manager.h"

namespace services {
namespace {

void OpenLink(const std::string& operation, std::string_view setting) {
  Log::Info("GrownUps " + operation);
  Links::Open(Settings::Get<std::string>(setting));
}

}  // namespace

DEFINE_TYPE(GrownUps) {
  FIELD(m_Panel);
  FIELD(m_SlideContent);
}

void GrownUps::OnCreate() {
  Base::OnCreate();
  m_Panel->Owner().Find("Back")->GetComponent<Button>()->on_click.Add(this, [this] { OnBack(); });
  // The content has to exist before OnStart, which searches it for the website and social buttons.
  Instantiate(Templates::Get("services/GrownUpsContent"), m_SlideContent->Owner());
}

void GrownUps::OnStart() {
  m_Panel->Owner().SetLocalPosition(ParkedPosition());
  _dialogEnabled.Subscribe(AsDisposableTracker(*this),
                           [panel = Handle(m_Panel->Owner())](bool open) { panel->SetActive(open); });

  if (const auto website = m_SlideContent->Owner().Child(0).Find("Footer/WebSiteUrlButton")) {
    website->GetComponent<Button>()->on_click.Add(this, [this] { WebsiteOpen(); });
  }
  // Buttons on inactive objects are included, so that one switched on later is wired too. Its link
  // is read here, once.
  for (const auto& social : m_SlideContent->GetComponentsInChildren<SocialButton>(Inactive::Include)) {
    social->OnButtonClick.Add(this, [this, link = social->Link()] { Follow(link); });
  }
}

void GrownUps::Open() {
  // This event counts every request to open, and the one inside the action only those that pass
  // the gate.
  Analytics::instance().LogEvent("C_GrownUpsClick");
  KidLock::Instance()->Guard([self = Handle(this)] {
    Analytics::instance().LogEvent("C_GrownUpsClickKidLockSolved");
    Log::Info("GrownUps Open");
    self->ShowDialog(true);
  });
}

void GrownUps::OnBack() {
  Log::Info("GrownUps Close");
  ShowDialog(false);
}

void GrownUps::ShowDialog(bool show) {
  SceneObject& panel = m_Panel->Owner();
  // The panel stays active until it has slid out, so a second request to hide does pass this test
  // and starts the slide anew.
  if (panel.IsActiveSelf() == show) return;
  // True hides the dock, since it adds this dialog to the owners that want it hidden. On closing,
  // the claim is withdrawn as the slide begins, not when it ends.
  GuiElementsManager::Instance()->SetElementStatus("Dock", "GrownUpsDialog", show);
  if (show) {
    // The window may have grown since the panel was parked.
    panel.SetLocalPosition(ParkedPosition());
    // Through the subscription this activates the panel, before its slide is set up.
    _dialogEnabled.Set(true);
    m_Back = BackManager::Instance()->Register(
        std::make_shared<BackEntity>([self = Handle(this)] { self->OnBack(); }));
    StartRoutine(RescaleMethod());
  }

  TweenAdaptive& tween = TweenAdaptive::Begin(panel).DelayUpdateFrames(2);
  // A panel 1200 wide travels from x = 1200 to 0 and back.
  tween.New<LocalPositionTA>().Set(show ? Vec3() : ParkedPosition(), 0.35f).SmoothOut(0.2f).SmoothIn(10);
  tween.FinishMethod([self = Handle(this), show] {
    if (!show) self->OnSlidOut();
  });
  tween.Go();
}

void GrownUps::OnSlidOut() {
  _dialogEnabled.Set(false);
  // Dropped only now, so the back entry covers the whole slide out as well.
  m_Back = BackManager::Instance()->Unregister(m_Back);
}

// Measures at the end of five frames in a row, as the children may not have their final sizes in
// the first. The sum starts from zero each time, so children of 300 and 500 give 800 on every
// pass. The width is left as it is.
Routine GrownUps::RescaleMethod() {
  for (int frame = 0; frame < 5; ++frame) {
    co_await EndOfFrame();
    float height = 0;
    for (const auto& child : m_SlideContent->Owner().Children())
      height += child->GetComponent<RectTransform>()->Size().y;
    m_SlideContent->SetSizeDelta({m_SlideContent->SizeDelta().x, height});
  }
}

void GrownUps::Follow(SocialButtonLink link) const {
  switch (link) {
    case SocialButtonLink::Facebook:
      return FacebookLike();
    case SocialButtonLink::Website:
      return WebsiteOpen();
    case SocialButtonLink::Instagram:
      return InstagramLike();
  }
  throw std::out_of_range("link");
}

void GrownUps::FacebookLike() const {
  OpenLink("FacebookLike", "links.news");
}

void GrownUps::WebsiteOpen() const {
  OpenLink("WebsiteOpen", "links.website");
}

void GrownUps::InstagramLike() const {
  OpenLink("InstagramLike", "links.photos");
}

DEFINE_TYPE(GrownUpsIcon) {
  FIELD(_dock);
  OPERATION(OpenGrownUps);
}

void GrownUpsIcon::OnCreate() {
  Base::OnCreate();
  // Both positions get the same x, so the docks do not move sideways between hidden and visible; y
  // and z are kept.
  const auto in_column = [](Vec3 position) { return Vec3(145, position.y, position.z); };
  for (const auto& dock : _dock) {
    dock->SetVisiblePos(in_column(dock->currentVisiblePosition()));
    dock->SetHiddenPos(in_column(dock->currentHiddenPosition()));
  }
}

void GrownUpsIcon::OpenGrownUps() {
  ServiceSoundManager::Instance()->CreateAudioElement("ButtonClick", Owner());
  GrownUps::Instance()->Open();
}

}  // namespace services
