#pragma once

#include "library/library.h"

namespace providers {

/// One narrow interface for each outside service, with its desktop implementation.
using namespace library;

}  // namespace providers
