/*
 * Keeps one notice for the whole app, made at the first Show and carried across scene loads. Tell
 * fills in the address and shows the notice. The OK button and the presence callback both end in
 * Close, which undoes what Tell did.
 */
#include "services/links/link_notice.h"

#include <algorithm>
#include <cctype>

#include "engine/base/app_wide.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "services/gui_elements/pop_away.h"

namespace services {
namespace {

struct Shown {
  Handle<LinkNotice> notice;
};

// The scheme is matched in either case: "MailTo:someone" gives "someone". A bare "mailto:" stays
// as it is, because nothing would be left of it.
std::string Typeable(const std::string& url) {
  constexpr std::string_view kMail = "mailto:";
  const bool mail = url.size() > kMail.size() &&
                    std::equal(kMail.begin(), kMail.end(), url.begin(),
                               [](char scheme, char given) { return scheme == std::tolower(given); });
  return mail ? url.substr(kMail.size()) : url;
}

}  // namespace

DEFINE_TYPE(LinkNotice) {
  FIELD(_address);
  FIELD(_okButton);
  FIELD(_closing);
}

void LinkNotice::Show(const std::string& url) {
  Handle<LinkNotice>& notice = AppWide<Shown>().notice;
  if (!notice) {
    notice = Instantiate(Templates::Get("services/LinkNotice"))->GetComponent<LinkNotice>();
    Scenes::KeepAcrossLoads(notice->Owner());
  }
  notice->Tell(url);
}

void LinkNotice::OnCreate() {
  _okButton->on_click.Add(this, [this] { Close(); });
  Owner().SetActive(false);
}

void LinkNotice::Tell(const std::string& url) {
  _address->SetText(Typeable(url));
  _closing->Show();
  presence_.Set(true, [this] { Close(); });
}

void LinkNotice::Close() {
  // Clears the presence that Tell set, along with its callback.
  presence_.Set(false, nullptr);
  _closing->Close();
}

}  // namespace services
