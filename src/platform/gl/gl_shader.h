#pragma once
// Compiling and linking GLSL ES 3.00 programs. A failure throws std::runtime_error with the
// driver's log, since a renderer without its shaders cannot draw anything.

namespace dh::gl {

// Attribute locations are bound by the sources' layout qualifiers.
unsigned BuildProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace dh::gl
