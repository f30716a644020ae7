#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "tools/playtest/session.h"

namespace playtest {

/// Which component classes a run has come to, and how, beside those that stand in the hospital.
class Reach {
 public:
  enum class Way { Pressed, DroppedOnto, Answered };
  enum class Act { Tap, Drag, Fling, Steal, Bin, Deliver, SetDown, Errand };

  Reach();
  ~Reach();
  Reach(const Reach&) = delete;
  Reach& operator=(const Reach&) = delete;

  /// Every class of the game's own that is placed in the loaded hospital, awake or asleep: on things that a
  /// finger can meet, on grounds and areas that only things let go come down on, and on the others, which
  /// only what they do can reach.
  void SurveyHospital();
  void Note(Way way, const SceneObject& object);
  void Note(Act act) { ++acts_[static_cast<size_t>(act)].count; }
  /// What the act carried there was let go where it was taken.
  void NoteTaken(Act act) { ++acts_[static_cast<size_t>(act)].taken; }

  /// The fewest times that any class of `object` has been reached in that way.
  int Least(Way way, const SceneObject& object) const;

  /// A table that a developer can read, and the placed classes that were never reached.
  std::string Report() const;

 private:
  std::string Missed(const std::set<std::string>& placed, std::string_view where) const;

  std::map<std::string, std::array<int, 3>> reached_;
  /// On things that a finger can meet, on grounds and areas, and on the others.
  std::array<std::set<std::string>, 3> placed_;
  struct Tally {
    int count = 0, taken = 0;
  };
  std::array<Tally, 8> acts_{};
  std::function<void()> stop_listening_;
};

}  // namespace playtest
