#pragma once

#include "library/functional/option.h"
#include "services/gate/i_kid_lock.h"

/// The addresses behind the link ids in rich texts. They are settings.
namespace services::LinksLibrary {

/// An unknown id is logged as an error.
Option<std::string> GetLinkFromLinkId(const std::string& link_id);

/// Opens the link once the gate has been passed.
void Follow(const std::string& link_id, IKidLock& kid_lock);

}  // namespace services::LinksLibrary
