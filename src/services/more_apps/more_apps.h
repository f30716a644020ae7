#pragma once

#include "services/back/back_manager.h"
#include "services/more_apps/more_apps_base.h"
#include "services/more_apps/more_apps_button.h"

namespace services {

/// The panel with the studio's other apps, which slides in from the right. All its links are behind the
/// parental gate.
class MoreApps : public MoreAppsBase {
 public:
  DECLARE_TYPE(MoreApps, MoreAppsBase);

  static Handle<MoreApps> Instance();

  /// Opens the panel, and tries again to fill it if it is empty.
  void OpenStore();
  void OnBackButton();
  void OnBack();
  bool IsOpened() const { return m_DialogOpened; }

  static void RateApp(const std::string& url);
  static void OpenWebsite();

  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<Picture> PicturesOf(const MoreAppsInfo& catalogue) const override;
  void Setup(const MoreAppsInfo& catalogue, std::vector<SpritePtr> pictures) override;
  void AddRow(const MoreAppsButton::App& app) const;

  void ShowDialog(bool open);
  Vec3 HiddenPosition() const;
  void OnSlidOut();
  void LayOutOnceFilledAndOpen();
  Routine LayOut();

  Handle<SceneObject> m_Preloader, m_BannerReference;
  Handle<MoreAppsButton> m_MainBanner;
  Handle<RectTransform> m_BannerParent, m_Footer, m_ScrollContent;
  Handle<Button> m_RateButton, m_WebsiteButton;

  bool isTextAndScrollSetup = false;
  bool m_AppsLoaded = false;
  bool m_DialogOpened = false;
  Handle<SceneObject> m_Dialog;
  BackEntityPtr m_Back;
};

}  // namespace services
