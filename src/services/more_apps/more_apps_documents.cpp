/*
 * Lists the fields of the server's documents by name for reading and writing, and turns the
 * catalogue's packed language table into plain JSON text.
 */
#include "services/more_apps/more_apps_documents.h"

#include "engine/data/json.h"
#include "library/util/general/encodings.h"

namespace services {

DEFINE_TYPE(MaServicesDataJson) {
  FIELD(MoreAppsIconLink);
  FIELD(MoreAppsVersionUrl);
  FIELD(MoreAppsLink);
  FIELD(MoreAppsName);
}

DEFINE_TYPE(AppRequestInfo) {
  FIELD(AppName);
  FIELD(OS);
}

DEFINE_TYPE(MoreAppsOtherApps) {
  FIELD(Name);
  FIELD(DescriptionKey);
  FIELD(IconUrl);
  FIELD(IconBinary);
  FIELD(ClickUrl);
  FIELD(VideoUrl);
}

DEFINE_TYPE(MoreAppsInfo) {
  FIELD(CurAppName);
  FIELD(CurOs);
  FIELD(MainBannerAppName);
  FIELD(MainBannerAppDescriptionKey);
  FIELD(RateUrl);
  FIELD(MainBannerImageUrl);
  FIELD(MainBannerImageBinary);
  FIELD(MainBannerIconUrl);
  FIELD(MainBannerIconBinary);
  FIELD(MainBannerClickUrl);
  FIELD(MainBannerVideoUrl);
  FIELD(AppList);
  FIELD(Languages);
}

DEFINE_TYPE(MoreAppsIconInfo) {
  FIELD(IconBinary);
}

std::string AppRequestInfo::GetJson() const {
  return ToJson(*this);
}

std::string MoreAppsInfo::LanguageTable() const {
  // Decoded to UTF-8 before the count, because there the byte of a comma occurs only as a comma,
  // while in UTF-16 it can be half of another character.
  std::string table = Utf8::FromUtf16LittleEndian(Base64::Decode(Languages));
  RequireFewValues(table);
  return table;
}

void RequireFewValues(std::string_view json) {
  constexpr int kMostCommas = 3000;
  // Commas give a cheap estimate without parsing. Those inside texts count too; 3000 pass and 3001
  // throw.
  if (std::ranges::count(json, ',') > kMostCommas)
    throw ContentError("More Apps: a document has too many values.");
}

}  // namespace services
