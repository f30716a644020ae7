/*
 * Adds script verbs that answer the grown-ups' gate, tap a link within a text, trace a swipe code
 * and open pages and popups. Gate and link turn what the screen shows into tap lines and play
 * those, while the swipe moves the session's finger itself, and the popups are asked for directly
 * from the running game.
 */
#include "engine/gui/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "services/pages/page_popup_controller.h"
#include "services/popups/popup_manager.h"
#include "tools/playtest/names.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using namespace services;

constexpr float kSlideSeconds = 0.6f;

template <class E>
E NextEnumerator(Words& words) {
  const std::string name = words.Next("a kind");
  if (const auto value = ParseEnum<E>(name)) return *value;
  throw Failure("\"{}\" is no {}", name, TypeName<E>());
}

/// Works out "7 × 8 =", as a grown-up would.
int Product(std::string_view question) {
  int product = 1;
  // Words that are no number count as 1, so the signs drop out: 7, ×, 8 and = give 7 * 1 * 8 * 1 =
  // 56.
  for (const std::string_view word : Split(question, ' ')) product *= ParseNumber<int>(word).value_or(1);
  return product;
}

void Gate(Session& session, Words& words) {
  const bool right = words.Accept("right");
  if (!right) words.Require("wrong");
  PlayLine(session, "wait until touchable KidLock/9");
  session.Wait(kSlideSeconds);
  const int answer = Product(TheOneNamed(session, "QuestionText").GetComponent<Text>()->GetText());
  // The wrong answer is 11, or 12 where 11 would be right.
  for (const char digit : std::to_string(right ? answer : answer == 11 ? 12 : 11)) {
    PlayLine(session, fmt::format("tap KidLock/{}", digit));
  }
}

Vec2 PixelOfLink(const std::string& id) {
  for (const Handle<Text>& text : Scenes::FindComponents<Text>()) {
    for (const TextLayout::Link& link : text->GetLayout().links) {
      // A link can have several areas; the middle of its first is taken, from the text's own space
      // into the scene's.
      if (link.id == id) return text->Owner().TransformPoint(Vec3(link.areas.front().Center(), 0));
    }
  }
  throw Failure("no text has the link \"{}\"", id);
}

void Link(Session& session, Words& words) {
  const Vec2 percent = PixelOfLink(words.Next("a link's id")) / Vec2(Screen::Size()) * 100.f;
  PlayLine(session, fmt::format("tap {}%,{}%", percent.x, percent.y));
}

void Swipe(Session& session, Words& words) {
  const std::string code = words.Next("a code");
  const float seconds = words.NumberAfter("in", 1.5f);
  const auto pixel = [](char quarter) {
    // Digits 0 to 3 are the corners of a small square about the screen's middle, row by row: 0 is
    // at 45%,45%, 1 at 55%,45% and 2 at 45%,55%.
    return Vec2(Screen::Size()) * (Vec2(0.45f) + 0.1f * Vec2((quarter - '0') % 2, (quarter - '0') / 2));
  };
  session.Start();
  session.Press(session.finger, pixel(code.at(0)));
  for (const char quarter : code) {
    session.Move(session.finger, pixel(quarter));
    session.Wait(seconds / static_cast<float>(code.size()));
  }
  session.Release(session.finger);
  session.Step();
}

void Page(Session& session, Words& words) {
  session.Start();
  Scenes::FindComponent<PagePopupController>()->init()->ShowPopup(NextEnumerator<PagePopupType>(words), None,
                                                                  None);
}

void Popup(Session& session, Words& words) {
  session.Start();
  PopupManager::Instance()->ShowPopup(NextEnumerator<PopupManager::PopupType>(words));
}

const Rows<Verb> kVerbs{{"gate", Gate}, {"link", Link}, {"swipe", Swipe}, {"page", Page}, {"popup", Popup}};

}  // namespace
}  // namespace playtest
