/*
 * Collects digits one key at a time and compares them with the PIN handed to Ask. Each press goes
 * through Type, and the one that brings the typed text to the PIN's length leads to Finish, which
 * closes the pad and reports the result.
 */
#include "services/dev_console/pin_pad.h"

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "services/gui_elements/pop_away.h"

namespace services {

DEFINE_TYPE(PinPad) {
  FIELD(keys_);
  FIELD(message_);
  FIELD(dots_);
  FIELD(closing_);
  FIELD(typed_color_);
  FIELD(waiting_color_);
  OPERATION(Finish);
}

void PinPad::OnCreate() {
  for (const Handle<SceneObject>& key : keys_->Children()) {
    key->GetComponent<Button>()->on_click.Add(this, [this, digit = key->Name()] { Type(digit); });
  }
}

void PinPad::Ask(std::string pin, std::string message, std::function<void(bool)> on_entered) {
  pin_ = std::move(pin);
  on_entered_ = std::move(on_entered);
  typed_.clear();
  ShowDots();
  message_->SetText(std::move(message));
  closing_->Show();
}

void PinPad::Type(const std::string& digit) {
  typed_ += digit;
  ShowDots();
  if (typed_.size() == pin_.size()) Finish();
}

void PinPad::Finish() {
  closing_->Close();
  // The callback is taken out before it runs, so a second Finish reports nothing, and a callback
  // that calls Ask again keeps its new one.
  if (const auto on_entered = std::exchange(on_entered_, nullptr)) on_entered(typed_ == pin_);
}

void PinPad::ShowDots() const {
  for (size_t index = 0; index < dots_.size(); ++index) {
    dots_[index]->color = index < typed_.size() ? typed_color_ : waiting_color_;
  }
}

}  // namespace services
