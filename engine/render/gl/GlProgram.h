#pragma once
// A linked GLSL program with cached uniform locations. Needs a current GL context.
#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; logs the compiler's message and returns false on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name);
    unsigned id() const { return _program; }

private:
    unsigned _program = 0;
    std::unordered_map<std::string, int> _uniforms;
};

} // namespace engine
