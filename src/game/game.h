#pragma once

#include "library/library.h"

/// The play world and its props.
namespace game {
using namespace library;
}
