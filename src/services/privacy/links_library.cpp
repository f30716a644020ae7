/*
 * Looks up the address for a link id in the settings and passes it to the kid lock.
 */
#include "services/privacy/links_library.h"

#include "engine/platform/settings.h"
#include "library/functional/log.h"

namespace services {

Option<std::string> LinksLibrary::GetLinkFromLinkId(const std::string& link_id) {
  // Both ids share one mailbox; the prefix makes the address a mail link.
  if (link_id == "contact_support" || link_id == "contact_privacy") {
    return Some("mailto:" + Settings::Get<std::string>("links.support_email"));
  }
  if (link_id == "zelvi_website") return Some(Settings::Get<std::string>("links.website"));
  Log::Error("Website was not found for linkId \"" + link_id + "\". Need to add this link to LinksLibrary.");
  return None;
}

void LinksLibrary::Follow(const std::string& link_id, IKidLock& kid_lock) {
  // An unknown id ends here: the lookup has logged it and nothing opens.
  if (const auto url = GetLinkFromLinkId(link_id)) kid_lock.GuardLink(*url);
}

}  // namespace services
