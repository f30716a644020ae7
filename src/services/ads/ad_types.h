#pragma once

#include "engine/base/traits.h"
#include "services/services.h"

namespace services {

/// The app has adapters for `CrossPromo`, `Kidoz` and `LevelPlay`. A document may name the others too.
enum class AdNetworkType {
  CrossPromo = 0,
  EngineMediation = 1,
  SuperAwesome = 2,
  Kidoz = 3,
  LevelPlay = 4,
  HuaweiPetal = 100,
  CrazyGames = 150,
  GameDistribution = 151,
  GamePix = 152,
};

enum class AdType { Interstitial, Rewarded };

/// How the log names a class of the ads service.
inline std::string AdsTypeName(const std::type_info& type) {
  return "Orvanta.Services.Ads." + TypeName(type);
}

}  // namespace services

template <>
inline constexpr int engine::kEnumLimit<services::AdNetworkType> =
    static_cast<int>(services::AdNetworkType::GamePix);
