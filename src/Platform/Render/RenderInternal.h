#pragma once

// What the renderer's own files share: the GL state cache, the registries of cameras, lights, outlines and
// renderables, and the compiled form of a material's shader. Nothing outside Platform/Render includes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/ShaderLibrary.h"

class Camera;
class Light;
class Mesh;
class MeshOutline;
class Renderable;

namespace render_internal {

/// The texture unit the shadow map sits on; material textures take the units below it.
inline constexpr int kShadowUnit = 7;
inline constexpr int kMaxMaterialTextures = kShadowUnit;

class MaterialShader;

/// Per frame (and per camera) values every shader reads, as the "Frame" uniform block lays them out (std140).
struct FrameBlock {
    Mat4 view{1}, projection{1}, viewProjection{1}, lightViewProjection{1};
    Vec4 cameraPosition{0};            // w: 1 for an orthographic camera
    Vec4 lightDirection{0, -1, 0, 0};  // the way the light travels; w: 1 when shadows are on
    Vec4 lightColor{1};                // colour times intensity
    Vec4 ambientSky{0.5f}, ambientGround{0.3f};
    Vec4 shadowParams{0};  // x: shadow texel size, y: strength, z: softness in texels, w: normal offset in units
    Vec4 screen{0};        // x, y: viewport size in pixels; z, w: their inverses
    Vec4 time{0};          // x: seconds
};

/// One compiled build of a material shader, with the properties it reads found by name once.
class ShaderBuild {
public:
    bool Build(const std::string& name, const std::string& vertex, const std::string& fragment);
    bool IsValid() const { return _shader.IsValid(); }
    unsigned Program() const { return _shader.Program(); }
    /// Sets every property the build reads: the block's value, else the material's, else the shader's default.
    void Apply(const ShaderProperties& material, const ShaderProperties* block, const MaterialShader& shader);
    void SetObject(const Mat4& model, Vec4 object);

private:
    friend class MaterialShader;
    struct Slot {
        int id = -1;
        int location = -1;
        unsigned type = 0;
        int unit = -1;  // texture unit for samplers
        Vec4 current{0};
        bool known = false;  // `current` holds what the program has
    };
    void Reflect();
    Shader _shader;
    std::vector<Slot> _slots;
    int _model = -1, _normalMatrix = -1, _object = -1;
    Vec4 _currentObject{-1};
};

/// A material's shader: its definition, its builds (one per set of features in use), and its defaults.
class MaterialShader {
public:
    explicit MaterialShader(ShaderLibrary::Definition definition);
    const std::string& Name() const { return _definition.name; }
    /// Compiles the build without features on the first call; false (logged once) when it does not compile.
    bool Ready();
    /// Picks the build for these values, makes it current and sets every property it reads: the block's value,
    /// else the material's, else the default. False when no build compiles.
    bool Use(const ShaderProperties& material, const ShaderProperties* block);
    /// Whether these values pick the build without features.
    bool IsPlainFor(const ShaderProperties& material, const ShaderProperties* block) const {
        return FeaturesFor(material, block) == 0;
    }
    /// The per-draw uniforms of the build in use.
    void SetObject(const Mat4& model, Vec4 object);
    const PropertyValue* Default(int id) const;
    /// The shader that draws this one's shadows, nullptr for none.
    MaterialShader* ShadowShader();
    void Replace(ShaderLibrary::Definition definition);

private:
    struct Build {
        unsigned features = 0;
        std::unique_ptr<ShaderBuild> build;  // null when it did not compile
    };
    unsigned FeaturesFor(const ShaderProperties& material, const ShaderProperties* block) const;
    ShaderBuild* BuildFor(unsigned features);
    void Prepare();

    ShaderLibrary::Definition _definition;
    std::vector<Build> _builds;
    ShaderBuild* _current = nullptr;
    std::vector<std::pair<int, PropertyValue>> _defaults;
    std::vector<std::vector<int>> _featureIds;
    MaterialShader* _shadow = nullptr;
    bool _shadowLooked = false;
};

/// The shader of a name, nullptr when there is none.
MaterialShader* FindShader(std::string_view name);
/// Prefixes a shader's source with the version, precision and shared declarations.
std::string VertexSource(std::string_view body);
std::string FragmentSource(std::string_view body);
/// Registers the built-in shaders (once).
void RegisterBuiltinShaders();

// GL state, set only when it changes -----------------------------------------------------------------------------
void InvalidateState();
void UseProgram(unsigned program);
void SetBlend(Material::Blend blend);
void SetCull(Material::Cull cull);
void SetDepth(bool test, bool write);
/// Front faces run clockwise on screen, or anticlockwise for a mirroring transform.
void SetMirrored(bool mirrored);
void BindTexture(int unit, unsigned texture);
/// Selects the spare texture unit before a texture is made or filled, so that its glBindTexture does not replace a
/// texture that a draw relies on (the shadow map, say) behind the cache's back.
void SelectScratchTextureUnit();
/// Binds the mesh's vertex array (uploading what changed); false when it has nothing to draw.
bool BindMesh(const Mesh& mesh);
/// Draws a range of the bound mesh's triangles and counts them.
void DrawTriangles(uint32_t firstIndex, uint32_t indexCount);
/// A triangle that covers the viewport, for full-screen passes (no vertex data: the shader makes the corners).
void DrawFullScreen();
/// A 1x1 white texture, for samplers that have nothing set.
unsigned WhiteTexture();

struct Counters {
    int drawCalls = 0;
    int64_t triangles = 0;
};
Counters& FrameCounters();
/// The renderer names each renderable it is about to draw with a small number, which the shaders write into the
/// surface buffer so that the edge pass sees where one object ends and the next begins.
void SetObjectId(uint32_t id);
float ObjectIdValue();

// Registries -----------------------------------------------------------------------------------------------------
std::vector<Renderable*>& Renderables();
std::vector<Camera*>& Cameras();
std::vector<Light*>& Lights();
std::vector<MeshOutline*>& Outlines();

template <class T>
void Unregister(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) {
            list.erase(list.begin() + long(i));
            return;
        }
}

}  // namespace render_internal
