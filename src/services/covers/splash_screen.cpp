/*
 * Covers the screen at full alpha, then fades through a canvas group.
 */
#include "services/covers/splash_screen.h"

namespace services {

DEFINE_TYPE(SplashScreen) {
  FIELD(_canvasGroup);
  FIELD(_landscapeOnlyError);
  FIELD(_fadeSpeed);
}

void SplashScreen::OnCreate() {
  InstanceBehaviour::OnCreate();
  _landscapeOnlyError->SetActive(false);
}

void SplashScreen::StartSplash() {
  fade_.alpha = 1;
  SetAlpha(1);
}

void SplashScreen::SetAlpha(float alpha) {
  constexpr float kInvisible = 0.0001f;
  _canvasGroup->alpha = alpha;
  // The last step of a fade-out shows an alpha of 0 or less, so the object ends up inactive.
  _canvasGroup->Owner().SetActive(alpha > kInvisible);
}

void SplashScreen::OnFrame() {
  fade_.Step(_fadeSpeed, [this](float alpha) { SetAlpha(alpha); });
}

}  // namespace services
