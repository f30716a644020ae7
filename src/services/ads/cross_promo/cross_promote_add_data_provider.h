#pragma once

#include "engine/render/sprite.h"
#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// One creative, as the text resource "CrossPromoAdds" lists it. `Image` and `Icon` name sprites.
struct CrossPromoteAddInfo {
  DECLARE_TYPE(CrossPromoteAddInfo);

  std::optional<std::string> Name, Title, Url;
  std::string Image, Icon;
};

/// A list of creatives.
struct CrossPromoteAddsInfo {
  DECLARE_TYPE(CrossPromoteAddsInfo);

  std::vector<CrossPromoteAddInfo> Adds;
};

/// A creative with its pictures, as far as they were found.
struct CrossPromoteAddData {
  std::optional<std::string> Name, Title, Url;
  SpritePtr Image, Icon;
};

/// Picks the creative for each ad of the app's own network.
class CrossPromoteAddDataProvider : public InstanceBehaviour<CrossPromoteAddDataProvider> {
 public:
  DECLARE_TYPE(CrossPromoteAddDataProvider, InstanceBehaviour);

  /// Every creative, as many times as its stored weight says. It is built once in a run.
  const CrossPromoteAddsInfo& AddsInfo();
  /// Nothing if there are no creatives.
  std::optional<CrossPromoteAddData> GetAddData();
  /// Stores a document such as `{"Weights": [{"Name": "Moonfield", "Weight": 3}]}`.
  void UpdateAdsWeight(const std::string& weight);

 private:
  std::optional<CrossPromoteAddsInfo> m_AddsInfo;
};

}  // namespace services
