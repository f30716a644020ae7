#pragma once

namespace engine {}

/// General-purpose building blocks on top of the engine, whose names they use unqualified.
namespace library {
using namespace engine;
}
