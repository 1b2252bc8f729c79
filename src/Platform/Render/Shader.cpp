/*
 * Compiles and links GLSL programs and sets their uniforms by name. Build has to succeed first,
 * and the program must be the current one when a Set overload runs, because glUniform calls write
 * to whichever program is in use. Location remembers each lookup until the next successful Build.
 */
#include "Platform/Render/Shader.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "Platform/Core/Log.h"

namespace {
GLuint Compile(GLenum kind, std::string_view source, std::string_view name) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null character.
    const GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("Shader \"{}\" ({}) does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   log);
        glDeleteShader(shader);
        // GL never uses 0 as a shader name, so Build can take it as failure.
        return 0;
    }
    return shader;
}
}  // namespace

Shader::~Shader() {
    if (_program) glDeleteProgram(_program);
}

bool Shader::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    _name = std::string(name);
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    // Compiled even if the vertex stage failed, so one attempt logs the errors of both.
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // This only marks them for deletion: they live on while attached and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("Shader \"{}\" does not link: {}", name, log);
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only after a successful link, so a failed rebuild leaves the
    // previous one usable.
    if (_program) glDeleteProgram(_program);
    _program = program;
    // Locations belong to one linked program and may differ in the next.
    _locations.clear();
    return true;
}

void Shader::Use() const { glUseProgram(_program); }

int Shader::Location(std::string_view uniform) const {
    std::string key(uniform);
    if (auto it = _locations.find(key); it != _locations.end()) return it->second;
    const int location = glGetUniformLocation(_program, key.c_str());
    // A -1 is cached as well, and glUniform calls silently ignore that location.
    _locations.emplace(std::move(key), location);
    return location;
}

void Shader::Set(std::string_view u, float v) const { glUniform1f(Location(u), v); }
void Shader::Set(std::string_view u, int v) const { glUniform1i(Location(u), v); }
void Shader::Set(std::string_view u, Vec2 v) const { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::Set(std::string_view u, Vec3 v) const { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::Set(std::string_view u, Vec4 v) const { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::Set(std::string_view u, const Mat4& v) const {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
