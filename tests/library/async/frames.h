/*
 * Steps the engine by whole frames, none if the count is 0 or less.
 */
#pragma once

#include "engine/engine.h"

namespace tests {

inline void StepFrames(int count) {
  for (int i = 0; i < count; ++i) engine::Engine::Step();
}

}  // namespace tests
