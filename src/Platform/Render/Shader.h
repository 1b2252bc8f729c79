#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Platform/Core/Math.h"

/// A compiled GLSL ES 3.00 program with its uniform locations looked up once.
class Shader {
public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Compiles and links; on failure logs the compiler's message, names the shader and returns false.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    bool IsValid() const { return _program != 0; }
    void Use() const;
    /// -1 when the program has no such uniform (an unused one is optimised away).
    int Location(std::string_view uniform) const;

    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

    unsigned Program() const { return _program; }

private:
    unsigned _program = 0;
    std::string _name;
    mutable std::unordered_map<std::string, int> _locations;
};
