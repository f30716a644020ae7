/*
 * Counts a timer down in fixed steps and swaps open and closed eyes whenever it runs out.
 */
#include "services/promo/eyes_blinker.h"

#include "engine/math/random.h"

namespace services {

DEFINE_TYPE(Blinker) {
  FIELD(_time);
}

void Blinker::OnFixedStep() {
  _time -= Time::FixedDelta();
  // `Flip` decides the next wait: 1 to 6 seconds after opening, 0.1 to 0.25 seconds after closing.
  if (_time < 0) _time = Flip() ? Random::Range(1.f, 6.f) : Random::Range(0.1f, 0.25f);
}

DEFINE_TYPE(EyesBlinker) {
  FIELD(_eyesOpen);
  FIELD(_eyesClosed);
  FIELD(_areEyesOpenedNow);
}

bool EyesBlinker::Flip() {
  _areEyesOpenedNow = !_areEyesOpenedNow;
  _eyesOpen->SetActive(_areEyesOpenedNow);
  _eyesClosed->SetActive(!_areEyesOpenedNow);
  return _areEyesOpenedNow;
}

DEFINE_TYPE(EyesBlinker2) {
  FIELD(_eyes);
  FIELD(_frame);
}

bool EyesBlinker2::Flip() {
  // Goes 0, 1, 0; a third child would be hidden at every flip.
  _frame = (_frame + 1) % 2;
  for (int index = 0; index < _eyes->ChildCount(); ++index) _eyes->Child(index).SetActive(index == _frame);
  return _frame == 0;
}

}  // namespace services
