/*
 * Compiles a vertex and a fragment shader, links them and looks up uniforms by name. Build has to
 * succeed before Use or Uniform make sense, and glUniform calls write to the program in use, so
 * Use comes before setting values.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Logs the info log of a failed step; true when the step succeeded.
template <class Status, class InfoLog>
bool Check(GLuint object, GLenum what, Status status, InfoLog infoLog, const char* name, const char* step) {
    GLint ok = 0;
    status(object, what, &ok);
    if (!ok) {
        char message[2048] = {};
        infoLog(object, sizeof(message), nullptr, message);
        Log::Error("Shader {0} does not {1}: {2}", name, step, message);
    }
    return ok != 0;
}

GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (!Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name, "compile")) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (_program)
        glDeleteProgram(_program);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    // Deleting the failed one's name 0 is ignored by GL.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!Check(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name, "link")) {
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

// A name the linked program does not use gives -1, which is cached as well; glUniform calls ignore
// that location.
int GlProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it == _uniforms.end())
        it = _uniforms.emplace(name, glGetUniformLocation(_program, name)).first;
    return it->second;
}

} // namespace engine
