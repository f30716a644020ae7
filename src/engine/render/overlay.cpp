/*
 * Keeps an app-wide list of living overlays, in order of age because constructors append and
 * destructors erase in place.
 */
#include "engine/render/overlay.h"

#include "engine/base/app_wide.h"

namespace engine {
namespace {

struct Overlays {
  std::vector<Overlay*> all;
};

}  // namespace

Overlay::Overlay() {
  AppWide<Overlays>().all.push_back(this);
}

Overlay::~Overlay() {
  if (auto* overlays = ExistingAppWide<Overlays>()) std::erase(overlays->all, this);
}

const std::vector<Overlay*>& Overlay::All() {
  return AppWide<Overlays>().all;
}

}  // namespace engine
