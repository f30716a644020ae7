/*
 * Fills one app's block and connects its buttons to the store page and the video. Both kinds of
 * link go through OpenServerLink, which refuses anything but a web address and then asks the
 * parental gate. The report and the opening wait inside the gate's callback.
 */
#include "services/more_apps/more_apps_button.h"

#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "library/functional/log.h"
#include "library/util/general/extensions.h"
#include "services/analytics/analytics.h"
#include "services/gate/kid_lock.h"
#include "services/language/localized_text.h"

namespace services {
namespace {

/// More would not fit, and a server's megabyte of text would take seconds to lay out.
constexpr int kLongestText = 300;

// Keeps ASCII letters, digits and "-._~", and writes each other byte as % and two hex digits: "a
// b" becomes "a%20b". The unsigned byte matters, as isalnum must not be given a negative value.
std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain =
        byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos);
    encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

void WatchVideo(const std::string& name, const std::string& id) {
  if (!id.empty())
    OpenServerLink(Settings::Get<std::string>("links.video") + PercentEncoded(id), "MA_Watch_" + name);
}

}  // namespace

DEFINE_TYPE(MoreAppsButton) {
  FIELD(m_AppName);
  FIELD(m_Description);
  FIELD(m_Icon);
  FIELD(m_FeaturedImage);
  FIELD(m_Open);
  FIELD(m_WatchVideo);
}

void MoreAppsButton::Present(const App& app) const {
  m_Icon->SetSprite(app.icon);
  m_AppName->SetText(Extensions::Truncate(app.name, kLongestText));
  m_Description->GetComponent<LocalizedText>()->ReTranslateWithKey(app.description_key);
  // Cut after the translation, because the key's length says nothing about the length of its text.
  m_Description->SetText(Extensions::Truncate(m_Description->GetText(), kLongestText));

  // Copies the texts, since the click comes long after `app` may have gone.
  const auto open_store = [url = app.store_url, name = app.name] { OpenServerLink(url, "MA_Click_" + name); };
  m_Open->on_click.Add(open_store);
  m_Icon->GetComponent<Button>()->on_click.Add(open_store);
  m_WatchVideo->on_click.Add([name = app.name, id = app.video_id] { WatchVideo(name, id); });
}

void OpenServerLink(const std::string& url, const std::string& event) {
  // Tested before the gate, so nobody is asked to pass it for a link that will not open.
  if (!Links::IsWeb(url)) return Log::Error("More Apps: not opening a link that is no web address: " + url);
  KidLock::Instance()->Guard([url, event] {
    if (!event.empty()) Analytics::instance().LogEvent(event);
    Links::Open(url);
  });
}

}  // namespace services
