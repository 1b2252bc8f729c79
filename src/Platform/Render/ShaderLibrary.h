#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Render/ShaderProperties.h"

/// The shaders that materials name. Built in: "Lit" (the glossy, shadowed surface of the board's objects), "Unlit",
/// "Particle", "Sprite", and the passes the renderer itself uses ("ShadowCaster").
///
/// Every shader's source is given without a version line; the library puts in front of it the version, precision,
/// the attribute locations (a_position 0, a_normal 1, a_uv 2, a_color 3), the per-draw uniforms (u_model,
/// u_normalMatrix, u_object: x is 1 when the object receives shadows) and the frame block (see FramePrelude).
/// Uniforms whose names start with '_' are material properties: they read the material's value, or the block's over
/// it, or the default given here. A fragment shader writes o_color, and calls WriteSurface(worldNormal) for the edge
/// pass.
namespace ShaderLibrary {

/// A part of a shader compiled in only for the draws that use it: when any of its properties is set (on the
/// material or the block) to something other than its default, or to a texture, the shader is built with `define`
/// defined. Draws without it run a leaner build, which on a software renderer is what keeps frames short: a build
/// without discard lets hidden pixels be skipped before shading.
struct Feature {
    std::string define;
    std::vector<std::string> properties;
};

struct Definition {
    std::string name;
    std::string vertex;
    std::string fragment;
    std::vector<std::pair<std::string, PropertyValue>> defaults;
    /// The shader that draws this one's shadow; empty: objects with it cast none.
    std::string shadowShader = "ShadowCaster";
    std::vector<Feature> features = {};
};

/// Adds or replaces a shader; it compiles when it is first used.
void Register(Definition definition);
bool Has(std::string_view name);
/// The text put in front of every shader: the frame block and the attribute and per-draw declarations.
std::string_view FramePrelude();

}  // namespace ShaderLibrary
