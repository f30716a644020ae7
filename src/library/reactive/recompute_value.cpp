/*
 * Snapshots source versions and later compares them by index, so that a derived value knows
 * whether to recompute.
 */
#include "library/reactive/recompute_value.h"

#include <stdexcept>

namespace library::RecomputeValueFn {

std::vector<RxVersion> GetLastSeenVersions(const std::vector<IRxVersioned>& sources) {
  std::vector<RxVersion> versions;
  versions.reserve(sources.size());
  for (const IRxVersioned& source : sources) versions.push_back(source.version());
  return versions;
}

bool CheckForAnyVersionChange(const std::vector<IRxVersioned>& sources, std::vector<RxVersion>& last_seen) {
  // Checked before any slot is overwritten.
  if (sources.size() != last_seen.size()) {
    throw std::invalid_argument(
        fmt::format("{} != {}, they should be identical!", sources.size(), last_seen.size()));
  }
  bool changed = false;
  // No early exit: stopping at the first change would leave later slots stale, and {1, 5} moving
  // to {2, 6} would count as changed twice.
  for (size_t i = 0; i < sources.size(); ++i)
    changed |= CheckForValueChange(sources[i].version(), last_seen[i]);
  return changed;
}

}  // namespace library::RecomputeValueFn
