#include "platform/gl/gl_shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace dh::gl {

namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

unsigned StartProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Marked for deletion: they go with the program, and their logs stay readable until then.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

void FinishProgram(unsigned program) {
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return;
    // A stage that did not compile says why in its own log; the program's only says it failed.
    std::string message;
    GLuint shaders[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, shaders);
    for (GLsizei i = 0; i < count; ++i) {
        GLint compiled = 0;
        glGetShaderiv(shaders[i], GL_COMPILE_STATUS, &compiled);
        if (compiled) continue;
        char log[1024] = {};
        glGetShaderInfoLog(shaders[i], sizeof log, nullptr, log);
        message = std::string("shader does not compile: ") + log;
        break;
    }
    if (message.empty()) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        message = std::string("shader program does not link: ") + log;
    }
    glDeleteProgram(program);
    throw std::runtime_error(message);
}

}  // namespace dh::gl
