/*
 * Stores the action before it starts the question, so that the answer finds it in place.
 */
#include "services/gate/i_kid_lock.h"

#include "engine/platform/links.h"

namespace services {

void IKidLock::Guard(Action action) {
  SetAccessGrantedDelegate(std::move(action));
  InitLock();
}

void IKidLock::GuardLink(std::string url) {
  Guard([url = std::move(url)] { Links::Open(url); });
}

}  // namespace services
