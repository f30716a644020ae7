/*
 * Polls once a second which zones hold the target's position, and pushes the differences from the
 * previous look to subscribers. OnStart begins the polling, later activations resume it and
 * deactivation stops it.
 */
#include "library/util/diagnostics/zones.h"

namespace library {

DEFINE_TYPE(Zone) {
  FIELD(_size);
  FIELD(_zoneName);
}

DEFINE_TYPE(ZoneManager) {
  FIELD(_target);
  FIELD(_zones);
}

CustomErrors ZoneManager::Validate() const {
  // Check dereferences the target and each zone untested, so a null entry fails here too.
  if (_target && !_zones.empty() && std::ranges::all_of(_zones, &Handle<Zone>::Get)) return {};
  return {std::make_shared<CustomError>("A ZoneManager needs its _target and its _zones.")};
}

void ZoneManager::OnStart() {
  has_started_ = true;
  watching_ = StartRoutine(Watch());
}

// The first look waits for `OnStart`, so that others have had the time to subscribe.
void ZoneManager::OnActivated() {
  if (has_started_) watching_ = StartRoutine(Watch());
}

Routine ZoneManager::Watch() {
  while (true) {
    Check();
    co_await Seconds(1);
  }
}

void ZoneManager::Check() {
  std::vector<Handle<Zone>> now;
  for (const Handle<Zone>& zone : _zones) {
    if (zone->rect().Contains(_target->Position()) && std::ranges::count(now, zone) == 0) now.push_back(zone);
  }
  // Outlives a deactivation, so the first look after it reports what changed meanwhile. From {A,
  // B} to {B, C}, A is pushed with false, then C with true.
  const std::vector<Handle<Zone>> before = std::exchange(activeZones, now);
  for (const Handle<Zone>& zone : before) {
    if (std::ranges::count(now, zone) == 0) zoneActivationChanged.Push({zone, false});
  }
  for (const Handle<Zone>& zone : now) {
    if (std::ranges::count(before, zone) == 0) zoneActivationChanged.Push({zone, true});
  }
}

}  // namespace library
