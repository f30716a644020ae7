/*
 * Stores text in app-wide state and, while a GL window is current, in SDL's clipboard too.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/base/app_wide.h"

namespace engine::Clipboard {
namespace {

struct OwnClipboard {
  std::string text;
};

}  // namespace

void SetText(const std::string& text) {
  // Kept with a window too, so it can still be read without one.
  AppWide<OwnClipboard>().text = text;
  if (SDL_GL_GetCurrentWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Text() {
  if (!SDL_GL_GetCurrentWindow()) return AppWide<OwnClipboard>().text;
  return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

}  // namespace engine::Clipboard
