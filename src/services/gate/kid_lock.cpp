/*
 * Runs the gate from question to outcome. InitLock picks a question and slides the panel in,
 * AddNumber builds up and judges the answer, and a right answer or a step back slides the panel
 * out and runs one of the two stored actions. Questions and answers share an index, so both lists
 * must keep the same order.
 */
#include "services/gate/kid_lock.h"

#include "engine/animation/clip_player.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "engine/math/random.h"
#include "library/reactive/rx_val_ops.h"
#include "library/util/tween_adaptive.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/sound/service_sound_manager.h"

namespace services {
namespace {
// AddNumber judges the input at exactly this length, so an answer of any other length could not be
// given.
constexpr size_t kAnswerLength = 2;
}

DEFINE_TYPE(KidLock) {
  FIELD(m_Panel);
  FIELD(m_Questions);
  FIELD(m_Answers);
  FIELD(m_DeniedAnimation);
}

void KidLock::OnCreate() {
  Base::OnCreate();
  m_QuestionText = m_Panel->Find("QuestionText")->GetComponent<Text>();
  m_AnswerText = m_Panel->Find("AnswerText")->GetComponent<Text>();
}

void KidLock::OnStart() {
  const auto on_click = [this](std::string_view child, Action action) {
    m_Panel->Find(child)->GetComponent<Button>()->on_click.Add(this, std::move(action));
  };
  // There is no key for 0, so no answer may contain one.
  for (int key = 1; key <= 9; ++key) {
    const std::string digit = std::to_string(key);
    on_click(digit, [this, digit] { AddNumber(digit); });
  }
  on_click("BackgroundBack", [this] { OnBack(); });
  on_click("Back", [this] { OnBackButton(); });

  m_Panel->SetLocalPosition(HiddenPosition());
  // If a question was asked before this point, the state is already Showing and the panel stays
  // active for its slide.
  m_Panel->SetActive(IsOpened());
  MoveToUITop();
}

IRxVal<bool> KidLock::isVisibleRx() const {
  // This turns false as the slide out begins, while the panel can still be seen.
  return Map(_state, [](States state) { return state == States::Showing || state == States::Show; });
}

void KidLock::InitLock() {
  m_QuestionID = Random::Range(0, static_cast<int>(m_Questions.size()));
  m_QuestionText->SetText(m_Questions.at(m_QuestionID));
  m_CurrentAnswer.clear();
  RedrawInput();
  EnableDialog(true);
}

// Half of this object's height plus the panel's size delta: with 1000 and 300, y is 500 + 300 =
// 800.
Vec3 KidLock::HiddenPosition() const {
  return {0,
          GetComponent<RectTransform>()->Size().y / 2 + m_Panel->GetComponent<RectTransform>()->SizeDelta().y,
          0};
}

void KidLock::EnableDialog(bool show) {
  const States sliding = show ? States::Showing : States::Hiding;
  // Only a repeat of the slide under way is dropped; a call in the other direction turns the panel
  // round.
  if (_state.value() == sliding) return;
  _state.Set(sliding);
  GuiElementsManager::Instance()->SetElementStatus("Dock", "KidLock", show);
  if (show) m_Panel->SetActive(true);
  // The entry is kept until the panel is hidden, so a gate that reopens during its slide out still
  // has one and must not register a second.
  if (show && !m_Back) {
    m_Back = BackManager::Instance()->Register(
        std::make_shared<BackEntity>([self = Handle(this)] { self->OnBack(); }));
  }

  TweenAdaptive& tween = TweenAdaptive::Begin(*m_Panel).DelayUpdateFrames(2);
  tween.New<LocalPositionTA>().Set(show ? Vec3() : HiddenPosition(), 0.15f).SmoothOut(0.06f).SmoothIn(10);
  tween.FinishMethod([self = Handle(this), show] { self->OnSlideFinished(show); }).Go();
}

void KidLock::OnSlideFinished(bool shown) {
  _state.Set(shown ? States::Show : States::Hidden);
  if (shown) return;
  m_Panel->SetActive(false);
  m_Back = BackManager::Instance()->Unregister(m_Back);
}

void KidLock::AddNumber(const std::string& digit) {
  PlaySound("ButtonClick");
  m_CurrentAnswer += digit;
  RedrawInput();
  if (m_CurrentAnswer.size() != kAnswerLength) return;

  if (m_CurrentAnswer == m_Answers.at(m_QuestionID)) {
    // The slide out starts before the action runs. An action that asks again therefore reopens the
    // gate, instead of having its question closed.
    EnableDialog(false);
    PlaySound("KidLockAccept");
    return Conclude(m_DelegateUnlock);
  }
  // A wrong answer keeps the question and both actions for another try.
  m_CurrentAnswer.clear();
  RedrawInput();
  PlaySound("KidLockDenied");
  if (m_DeniedAnimation) m_DeniedAnimation->Play();
}

void KidLock::OnBack() {
  EnableDialog(false);
  Conclude(m_DelegateDenied);
}

void KidLock::OnBackButton() {
  PlaySound("ButtonClick");
  OnBack();
}

void KidLock::Conclude(Action outcome) {
  // The outcome is a copy, so clearing the members leaves it intact. Clearing after the call would
  // wipe actions that it had just set.
  Clear();
  if (outcome) outcome();
}

void KidLock::Clear() {
  m_DelegateUnlock = m_DelegateDenied = nullptr;
}

void KidLock::RedrawInput() const {
  m_AnswerText->SetText(m_CurrentAnswer);
}

void KidLock::PlaySound(const std::string& name) {
  ServiceSoundManager::Instance()->CreateAudioElement(name, Owner());
}

}  // namespace services
