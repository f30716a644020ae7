/*
 * Counts how often a run comes to each component class, and sets that beside the classes placed in
 * the hospital. Note feeds the counts, both when called directly and from a sound listener that
 * lasts as long as the object. SurveyHospital collects the placed classes by how touchable they
 * are. Report joins the two, and Least reads the counts back for one object.
 */
#include "tools/playtest/monkey/reach.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/demangle.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_rules.h"
#include "engine/scene/scenes.h"
#include "game/world/objects/interactable_object.h"

namespace playtest {
namespace {

// Indexed by Reach::Way, as kActs is by Reach::Act, so both must keep the order of their enums.
constexpr std::array kWays{"pressed", "dropped onto", "answered"};
constexpr std::array kActs{"taps",
                           "drags",
                           "flings",
                           "steals",
                           "carried to bins",
                           "carried to places that want them",
                           "set down on grounds",
                           "taken to another floor"};

bool IsOurs(const Component& component) {
  return QualifiedTypeName(typeid(component)).starts_with("game::");
}

// Runs from most to least touchable. The values index placed_ and kKinds, and SurveyHospital
// relies on the order when it drops duplicates.
enum class Kind { Touchable, Place, Untouchable };
constexpr std::array kKinds{
    "on things that a finger can meet",
    "on grounds and areas, which a finger reaches through and only things come down on",
    "only on things without a collider, which only what they do can reach"};

Kind KindOf(const SceneObject& object) {
  const auto colliders = object.GetComponents<Collider>();
  if (colliders.empty()) return Kind::Untouchable;
  return AppWide<LayerRules>().Pickable().Contains(object.Layer()) ? Kind::Touchable : Kind::Place;
}

}  // namespace

Reach::Reach() {
  // What sounds answers, and so does the prop that it belongs to.
  stop_listening_ = Audio::ClipStarted().AddWithRemover([this](const AudioClip&, const AudioSource& source) {
    Note(Way::Answered, source.Owner());
    const auto prop = source.GetComponentInParent<game::InteractableObject>();
    // The prop may sit on the very object that sounds, which is counted already; without the
    // comparison one sound would count twice for it.
    if (prop && &prop->Owner() != &source.Owner()) Note(Way::Answered, prop->Owner());
  });
}

Reach::~Reach() {
  // The listener holds this object's address, so it has to go before the object does.
  stop_listening_();
}

void Reach::SurveyHospital() {
  const Scene* hospital = Scenes::Find("Game");
  if (!hospital) return;
  for (const Handle<SceneObject>& root : hospital->Roots()) {
    for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
      if (IsOurs(*component))
        placed_[static_cast<size_t>(KindOf(component->Owner()))].insert(TypeName(typeid(*component)));
    }
  }
  // A class counts among the most touchable of the objects that it is on.
  for (size_t kind = 1; kind < placed_.size(); ++kind) {
    // A class found both on a touchable object (0) and on one without a collider (2) is erased
    // from set 2, so the report names it once at most.
    for (size_t touchier = 0; touchier < kind; ++touchier) {
      for (const std::string& name : placed_[touchier]) placed_[kind].erase(name);
    }
  }
}

void Reach::Note(Way way, const SceneObject& object) {
  // The engine's own components count too, so the table can hold classes that the survey leaves
  // out.
  for (const auto& component : object.GetComponents<Component>()) {
    ++reached_[TypeName(typeid(*component))][static_cast<size_t>(way)];
  }
}

int Reach::Least(Way way, const SceneObject& object) const {
  int least = std::numeric_limits<int>::max();
  for (const auto& component : object.GetComponents<Component>()) {
    const auto found = reached_.find(TypeName(typeid(*component)));
    // A class not noted yet counts as 0, so a single new one decides: 5, 2 and an unknown class
    // give 0. An object without components keeps the largest int.
    least = std::min(least, found == reached_.end() ? 0 : found->second[static_cast<size_t>(way)]);
  }
  return least;
}

std::string Reach::Report() const {
  std::string report = "Acts:";
  for (size_t act = 0; act < kActs.size(); ++act) {
    const auto [count, taken] = acts_[act];
    report += fmt::format("{} {} {}", act > 0 ? "," : "", count, kActs[act]);
    if (taken > 0) report += fmt::format(" ({} taken)", taken);
  }
  report += "\n";

  report += fmt::format("Reached {} component classes:\n  {:<32}{:>14}{:>14}{:>14}\n", reached_.size(), "",
                        kWays[0], kWays[1], kWays[2]);
  for (const auto& [name, times] : reached_) {
    report += fmt::format("  {:<32}{:>14}{:>14}{:>14}\n", name, times[0], times[1], times[2]);
  }
  for (size_t kind = 0; kind < placed_.size(); ++kind) report += Missed(placed_[kind], kKinds[kind]);
  return report;
}

std::string Reach::Missed(const std::set<std::string>& placed, std::string_view where) const {
  std::vector<std::string> missed;
  // One entry in reached_ is enough, whichever way it came about: a class that has only answered
  // is not missed.
  std::ranges::copy_if(placed, std::back_inserter(missed),
                       [this](const auto& name) { return !reached_.contains(name); });
  return fmt::format("Never reached {} of the {} classes placed in the hospital {}: {}\n", missed.size(),
                     placed.size(), where,
                     missed.empty() ? "none" : fmt::format("{}", fmt::join(missed, " ")));
}

}  // namespace playtest
