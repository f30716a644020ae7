/*
 * Defines the three forwarder types, with no fields listed for them.
 */
#include "library/util/app_event_forwarders.h"

namespace library {

DEFINE_TYPE(AppFocusForwarder) {}
DEFINE_TYPE(AppPauseForwarder) {}
DEFINE_TYPE(AppQuitForwarder) {}

}  // namespace library
