/*
 * Starts the desktop's opener as a child process and collects its exit status later, so that no
 * caller waits. One app-wide Opener holds the interceptor, the failure listener and the children
 * still running. Open filters by scheme and goes either to the interceptor or to OpenOnDesktop,
 * which adds a Launch; Poll removes it once the child has ended. A failed start and a bad end both
 * go through Fail.
 */
#include "engine/platform/links.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "engine/base/app_wide.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"

extern char** environ;

namespace engine::Links {
namespace {

/// An opener that has been started and has not yet told how it ended.
struct Launch {
  pid_t pid;
  std::string url;
};

struct Opener {
  std::function<void(const std::string&)> open;
  std::function<void(const std::string&)> on_failure;
  std::vector<Launch> running;
};

void Fail(const std::string& url, const std::string& why) {
  LogWarning(fmt::format("Cannot open {}: {}", url, why));
  if (const auto& on_failure = AppWide<Opener>().on_failure) on_failure(url);
}

/// What is wrong with how an opener ended, or nothing.
std::string Judge(int status) {
  // Without WUNTRACED, waitpid reports only children that exited or were killed, so one that did
  // not exit has a terminating signal to name.
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("the opener exited with {}", WEXITSTATUS(status));
  }
  return fmt::format("the opener was ended by signal {}", WTERMSIG(status));
}

bool HasScheme(const std::string& url, const char* scheme) {
  return SDL_strncasecmp(url.c_str(), scheme, SDL_strlen(scheme)) == 0;
}

}  // namespace

// The opener is found on the PATH as a shell would, but with no shell between; `Poll` learns how it ends.
void OpenOnDesktop(const std::string& url) {
  const std::string program = Settings::Get<std::string>("links.opener", "xdg-open");
  // The argument list takes writable strings and must end with a null pointer, hence this copy and
  // the nullptr below.
  std::string argument = url;
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Fail(url, fmt::format("{} cannot be started: {}", program, std::strerror(error)));
    return;
  }
  AppWide<Opener>().running.push_back({pid, url});
}

bool IsWeb(const std::string& url) {
  return HasScheme(url, "http://") || HasScheme(url, "https://");
}

void Open(const std::string& url) {
  if (IsWeb(url) || HasScheme(url, "mailto:")) {
    const auto& open = AppWide<Opener>().open;
    open ? open(url) : OpenOnDesktop(url);
  } else {
    LogWarning(fmt::format("Not opening \"{}\": it is no web or mail address.", url));
  }
}

void Poll() {
  Opener* opener = ExistingAppWide<Opener>();
  if (!opener) return;
  std::vector<Launch>& running = opener->running;
  for (size_t i = 0; i < running.size();) {
    int status = 0;
    const pid_t ended = waitpid(running[i].pid, &status, WNOHANG);
    if (ended == 0) {
      ++i;
      continue;
    }
    // Taken out of the list before Fail runs, since the listener may call Open and so grow the
    // list. The index stays, because the next entry has moved into this place.
    const Launch launch = std::move(running[i]);
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    const std::string why = ended < 0 ? std::strerror(errno) : Judge(status);
    if (!why.empty()) Fail(launch.url, why);
  }
}

bool Pending() {
  const Opener* opener = ExistingAppWide<Opener>();
  return opener && !opener->running.empty();
}

void Intercept(std::function<void(const std::string&)> opener) {
  AppWide<Opener>().open = std::move(opener);
}

void OnFailure(std::function<void(const std::string& url)> listener) {
  AppWide<Opener>().on_failure = std::move(listener);
}

}  // namespace engine::Links
