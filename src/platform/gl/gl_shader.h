#pragma once
// Compiling and linking GLSL ES 3.00 programs in two steps: start every program first, then
// finish them. Asking for a status makes the caller wait for the driver (in a browser, for the
// GPU process), so a renderer that starts all its programs before the first question lets them
// compile while it does other work. A failure throws std::runtime_error with the driver's log,
// since a renderer without its shaders cannot draw anything.

namespace dh::gl {

// Compiles both stages and links them without waiting; the program's id.
// Attribute locations are bound by the sources' layout qualifiers.
unsigned StartProgram(const char* vertexSource, const char* fragmentSource);
// Waits for the link; throws (and deletes the program) when a stage did not compile or link.
void FinishProgram(unsigned program);

}  // namespace dh::gl
