#pragma once

#include <map>
#include <string>
#include "engine/time/task.h"
#include "providers/providers.h"

namespace providers {

/// The troubles that a desktop network is to have, for tests: the settings below "<network>.script". As
/// shipped it has none, and answers in the next frame.
class AdScript {
 public:
  explicit AdScript(const std::string& network) : prefix_(network + ".script.") {}

  /// Waits out the delay, and gives whether the next "init" or "load" goes well. For one that is to stay
  /// silent it never ends.
  Task<bool> Answer(std::string call);
  /// Whether the next "show" is to happen at all.
  bool MayShow() { return Next("show") == Outcome::Succeed; }
  /// Seconds from the close to the reward; with 0 the reward comes first.
  float RewardDelay() const;

 private:
  enum class Outcome { Succeed, Fail, Silence };

  /// The listed outcomes in turn, and the last one from then on.
  Outcome Next(const std::string& call);

  std::string prefix_;
  std::map<std::string, size_t> calls_;
};

}  // namespace providers
