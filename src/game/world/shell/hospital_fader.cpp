/*
 * Covers the screen with a picture copied from a template: StartOut makes it, SetAlpha fades its
 * sprites, and Destroy removes it. Cover starts a new fader each time.
 */
#include "game/world/shell/hospital_fader.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"

namespace game {

void HospitalFader::Cover(std::function<void()> action) {
  services::Fader::Instance()->FadeIn(std::make_shared<HospitalFader>(), std::move(action));
}

void HospitalFader::StartOut(SceneObject& destination, Option<Handle<Camera>> ui_camera) {
  m_Speed = 1.3f;
  m_Object = Instantiate(Templates::Get("menu/FaderHospital"), destination);
  FaderObjectBase::StartOut(destination, ui_camera);
}

void HospitalFader::SetAlpha(float alpha) {
  // There is no picture before StartOut or after Destroy.
  if (!m_Object) return;
  for (const auto& renderer : m_Object->GetComponentsInChildren<SpriteRenderer>())
    renderer->color = {1, 1, 1, alpha};
}

void HospitalFader::Destroy() {
  // Clearing the handle at once makes a later SetAlpha do nothing.
  engine::Destroy(std::exchange(m_Object, nullptr));
}

}  // namespace game
