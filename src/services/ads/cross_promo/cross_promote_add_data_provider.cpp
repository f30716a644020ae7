/*
 * Chooses which creative of the app's own network is shown next. The list comes from a text
 * resource, and weights stored in the preferences decide how often each creative is repeated in
 * it, so an even draw over the list becomes a weighted one. AddsInfo builds the list on first use
 * and keeps it, and GetAddData draws from it.
 */
#include "services/ads/cross_promo/cross_promote_add_data_provider.h"

#include "engine/data/json.h"
#include "engine/data/text_resource.h"
#include "engine/math/random.h"
#include "engine/platform/preferences.h"
#include "library/functional/log.h"

namespace services {
namespace {

constexpr char kWeightsKey[] = "CrossPromoAdWeights";
// Bounds the copies of one creative, so that a huge stored weight can't swell the list.
constexpr int kHeaviest = 10'000;

struct CrossPromoAdWeight {
  DECLARE_TYPE(CrossPromoAdWeight);

  std::optional<std::string> Name;
  int Weight = 0;
};

struct CrossPromoAdWeights {
  DECLARE_TYPE(CrossPromoAdWeights);

  std::vector<CrossPromoAdWeight> Weights;
};

DEFINE_TYPE(CrossPromoAdWeight) {
  FIELD(Name);
  FIELD(Weight);
}

DEFINE_TYPE(CrossPromoAdWeights) {
  FIELD(Weights);
}

/// An empty document in place of one that cannot be read.
template <class Document>
Document ReadOrEmpty(const auto& load_text) {
  try {
    const std::string text = load_text();
    // Empty text, as when no weights have been stored yet, is no error and isn't logged.
    if (!text.empty()) return FromJson<Document>(text);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Could not read {}: {}", TypeName<Document>(), error.what()));
  }
  return {};
}

CrossPromoteAddsInfo WeightedCreatives() {
  const auto creatives = ReadOrEmpty<CrossPromoteAddsInfo>([] { return LoadTextResource("CrossPromoAdds"); });
  const auto weights =
      ReadOrEmpty<CrossPromoAdWeights>([] { return Preferences::GetString(kWeightsKey); }).Weights;
  CrossPromoteAddsInfo list;
  for (const CrossPromoteAddInfo& creative : creatives.Adds) {
    // With several weights for one name, the first counts.
    const auto found = std::ranges::find(weights, creative.Name, &CrossPromoAdWeight::Name);
    // Weights of 3 for one creative and none for another give four entries, so the first is drawn
    // three times in four. A weight of 0 or less counts as 1, so no creative can be switched off
    // this way.
    list.Adds.insert(list.Adds.end(), found == weights.end() ? 1 : std::clamp(found->Weight, 1, kHeaviest),
                     creative);
  }
  return list;
}

}  // namespace

DEFINE_TYPE(CrossPromoteAddInfo) {
  FIELD(Name);
  FIELD(Image);
  FIELD(Icon);
  FIELD(Title);
  FIELD(Url);
}

DEFINE_TYPE(CrossPromoteAddsInfo) {
  FIELD(Adds);
}

DEFINE_TYPE(CrossPromoteAddDataProvider) {}

const CrossPromoteAddsInfo& CrossPromoteAddDataProvider::AddsInfo() {
  if (!m_AddsInfo) {
    m_AddsInfo = WeightedCreatives();
    // A show picks a creative again in the frame that opens the panel, which then draws it: so each must be
    // ready by then.
    for (const CrossPromoteAddInfo& creative : m_AddsInfo->Adds) {
      for (const std::string* picture : {&creative.Image, &creative.Icon}) Sprite::Ready(*picture);
    }
  }
  return *m_AddsInfo;
}

std::optional<CrossPromoteAddData> CrossPromoteAddDataProvider::GetAddData() {
  const std::vector<CrossPromoteAddInfo>& creatives = AddsInfo().Adds;
  if (creatives.empty()) return std::nullopt;
  // Relies on Range leaving out its upper bound, as the size itself is no valid index.
  const CrossPromoteAddInfo& pick = creatives[Random::Range(0, static_cast<int>(creatives.size()))];
  return CrossPromoteAddData{pick.Name, pick.Title, pick.Url, Sprite::Load(pick.Image),
                             Sprite::Load(pick.Icon)};
}

// An empty text keeps the stored weights. A list that AddsInfo has already built stays as it is,
// so new weights count only when a list is next built.
void CrossPromoteAddDataProvider::UpdateAdsWeight(const std::string& weight) {
  if (weight.empty()) return;
  Preferences::SetString(kWeightsKey, weight);
  Preferences::Save();
}

}  // namespace services
