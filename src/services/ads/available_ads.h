#pragma once

#include <functional>
#include <vector>

#include "library/functional/collected.h"
#include "services/ads/ad_types.h"

namespace services {

/// Asks one ad for its network, which it gives only while it is ready.
using ReadyNetwork = std::function<Option<AdNetworkType>()>;

struct AskReadyNetwork {
  Option<AdNetworkType> operator()(const ReadyNetwork& ask) const { return ask(); }
};

/// The networks of the ads that are ready, in the order of preference, with repeats. Nothing is asked until
/// it is walked, and each walk asks again, so an ad that has become ready since it was made is in it.
using AvailableAds = library::Collected<std::vector<ReadyNetwork>, AskReadyNetwork>;

inline AvailableAds NoAvailableAds() {
  return {{}, {}};
}

}  // namespace services
