#pragma once

#include "library/library.h"

/// The app frame around the game.
namespace services {
using namespace library;
}
