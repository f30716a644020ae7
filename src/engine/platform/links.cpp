#include "engine/platform/links.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/app_wide.h"
#include "engine/base/log.h"

namespace engine::Links {
namespace {

void OpenOnDesktop(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

struct Opener {
  std::function<void(const std::string&)> open = OpenOnDesktop;
};

bool HasScheme(const std::string& url, const char* scheme) {
  return SDL_strncasecmp(url.c_str(), scheme, SDL_strlen(scheme)) == 0;
}

}  // namespace

bool IsWeb(const std::string& url) {
  return HasScheme(url, "http://") || HasScheme(url, "https://");
}

void Open(const std::string& url) {
  if (IsWeb(url) || HasScheme(url, "mailto:")) {
    AppWide<Opener>().open(url);
  } else {
    LogWarning(fmt::format("Not opening \"{}\": it is no web or mail address.", url));
  }
}

void Intercept(std::function<void(const std::string&)> opener) {
  AppWide<Opener>().open = std::move(opener);
}

}  // namespace engine::Links
