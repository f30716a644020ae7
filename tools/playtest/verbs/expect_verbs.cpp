/*
 * Holds the verbs that check what the app shows, wait for it, or name parts of it for later lines.
 * Conditions are read and decided by `Judge`: "expect" asks it once and fails, while "wait until"
 * asks again as time passes.
 */
#include "tools/playtest/condition.h"
#include "tools/playtest/names.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

constexpr float kUsualPatience = 10;

void Expect(Session& session, Words& words) {
  session.Start();
  if (const Verdict verdict = Judge(session, words); !verdict.holds) throw Failure("but {}", verdict.found);
}

void WaitForCondition(Session& session, Words& words, float seconds) {
  // Judging uses up words, so each attempt starts again from this unread copy. The last attempt
  // leaves `words` just behind the condition.
  const Words condition = words;
  const auto judge = [&]() -> Verdict {
    try {
      return Judge(session, words = condition);
    } catch (const Failure& failure) {
      // What it names may be yet to come.
      return {false, failure.what()};
    }
  };
  WaitUntil(session, judge, seconds);
}

// Reads four forms: "wait until ...", "wait 3 until ...", "wait 5 frames" and "wait 0.5", where a
// bare number means seconds.
void Wait(Session& session, Words& words) {
  if (words.Accept("until")) return WaitForCondition(session, words, kUsualPatience);
  const float amount = words.Number("a number of seconds");
  if (words.Accept("until")) return WaitForCondition(session, words, amount);
  session.Step(words.Accept("frames") || words.Accept("frame") ? ToInt(amount) : FramesIn(amount));
}

void Allow(Session& session, Words& words) {
  words.Require("error");
  session.journal.AllowError(words.Next("a part of the error's text"));
}

void Let(Session& session, Words& words) {
  session.Start();
  const std::string nickname = words.Next("a nickname");
  words.Require("be");
  // Looked up before the nickname is stored, so a failed lookup leaves an earlier meaning in
  // place.
  const Handle<SceneObject> object = TheOneNamed(session, words.Next("an object"));
  session.nicknames[nickname] = object;
}

const Rows<Verb> kVerbs{{"expect", Expect}, {"wait", Wait}, {"allow", Allow}, {"let", Let}};

}  // namespace
}  // namespace playtest
