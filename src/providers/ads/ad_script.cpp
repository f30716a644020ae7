/*
 * Plays out scripted ad results from the settings, keeping a separate count for each call name.
 */
#include "providers/ads/ad_script.h"

#include "engine/platform/settings.h"

namespace providers {

Task<bool> AdScript::Answer(std::string call) {
  // Chosen before the delay, so the wait does not hold back the place in the list.
  const Outcome outcome = Next(call);
  if (outcome == Outcome::Silence) co_await TaskSource<>().GetTask();
  const auto delay = Settings::Get<float>(prefix_ + "delay");
  co_await Seconds(delay);
  co_return outcome == Outcome::Succeed;
}

float AdScript::RewardDelay() const {
  return Settings::Get<float>(prefix_ + "reward_delay");
}

AdScript::Outcome AdScript::Next(const std::string& call) {
  const Node* listed = Settings::Find(prefix_ + call);
  if (listed && listed->IsScalar()) return listed->As<Outcome>();
  if (!listed || listed->Items().empty()) return Outcome::Succeed;
  // With Fail, Succeed listed, the calls give Fail, Succeed, Succeed and so on.
  return listed->Items()[std::min(calls_[call]++, listed->Items().size() - 1)].As<Outcome>();
}

}  // namespace providers
