#pragma once

#include <initializer_list>

namespace engine {

/// Builds a GL program of a vertex and a fragment shader from their sources, each given in parts that are
/// read one after the other, in the context current here, and gives its name. Throws, with the driver's
/// reason, if the shaders cannot be built into one. The driver's binary of the program is kept in the cache
/// folder, and a later run with the same driver loads that instead (`engine/render/program_binaries.h`).
unsigned BuildShaderProgram(std::initializer_list<const char*> vertex_source,
                            std::initializer_list<const char*> fragment_source);

}  // namespace engine
