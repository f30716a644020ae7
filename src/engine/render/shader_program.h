#pragma once

namespace engine {

/// Builds a GL program of a vertex and a fragment shader from their sources, in the context current here, and
/// gives its name. Throws, with the driver's reason, if the shaders cannot be built into one.
unsigned BuildShaderProgram(const char* vertex_source, const char* fragment_source);

}  // namespace engine
