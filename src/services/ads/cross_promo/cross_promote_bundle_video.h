#pragma once

#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "services/ads/cross_promo/cross_promote_add_data_provider.h"

namespace services {

/// The full-screen panel of the app's own ads: a picture, the app's icon and title, a store button, and after
/// a few seconds a close button.
class CrossPromoteBundleVideo : public InstanceBehaviour<CrossPromoteBundleVideo> {
 public:
  DECLARE_TYPE(CrossPromoteBundleVideo, InstanceBehaviour);

  using Action = std::function<void()>;

  /// Picks the creative for the next `InitAd`. False if there is none.
  bool LoadAd();
  bool IsAllLoaded() const;
  void InitAd();
  /// One of the two runs when the panel closes. Those of shows that are waiting already stay.
  void SetFinishAction(Action completed, Action failed);
  void SetInitialState();

  void OnButtonCloseAd();
  /// Asks the parental gate first.
  void OnButtonOpenStore();
  void OnVideoComplete();
  void OnVideoError();

  void OnStart() override { SetInitialState(); }
  void OnDeactivated() override { StopAllRoutines(); }

 private:
  struct FinishActions {
    Action m_CompleteAction, m_FailedAction;
  };

  Routine ShowCloseButton(float delay);
  /// Once the panel has closed, the creative keeps its pictures as they are before they are first drawn, so
  /// that the texture of the one shown, a screenful, goes until the panel next shows it.
  void LoadPicturesAgain();
  void Finish(Action FinishActions::*outcome);

  Handle<Image> m_Background, m_Icon;
  Handle<Text> m_AppName;
  Handle<SceneObject> m_CloseButton, m_ImagePanel, m_VideoPanel;

  RoutineHandle cor;
  std::optional<CrossPromoteAddData> m_Data;
  std::string url_on_screen_;
  std::vector<FinishActions> waiting_;
};

}  // namespace services
