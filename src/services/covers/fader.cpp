/*
 * Steps the current picture's fade each frame and replaces the picture when another fades in.
 */
#include "services/covers/fader.h"

namespace services {

void FaderObjectBase::StartOut(SceneObject&, Option<Handle<Camera>>) {
  fade_.alpha = 0;
  SetAlpha(0);
}

void FaderObjectBase::Update() {
  fade_.Step(
      m_Speed, [this](float alpha) { SetAlpha(alpha); }, [this] { EndOfFader(); });
}

DEFINE_TYPE(Fader) {}

void Fader::FadeIn(std::shared_ptr<FaderObjectBase> fader, Fade::Action action) {
  if (m_Fader) m_Fader->Destroy();
  m_Fader = fader;
  // This must come before the fade-in, which goes on from the alpha that the base sets to 0 here.
  fader->StartOut(Owner(), uiCamera);
  fader->FadeIn(std::move(action));
}

void Fader::FadeOut(Fade::Action action) {
  if (m_Fader) m_Fader->FadeOut(std::move(action));
}

void Fader::OnFrame() {
  // A copy, as the action may start another fade.
  if (const auto fader = m_Fader) fader->Update();
}

}  // namespace services
