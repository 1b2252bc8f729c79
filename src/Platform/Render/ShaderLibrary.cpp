/*
 * Turns shader definitions into GL programs and feeds them per-draw values. Definitions live in
 * one name-keyed library, and a MaterialShader compiles a separate ShaderBuild for each
 * combination of features that draws turn out to need. For a draw, Use picks the build from the
 * material and block, makes its program current and uploads the properties; SetObject then sends
 * the per-object uniforms to that same build, so Use has to come first. Each build remembers the
 * values it last uploaded, which is why uniforms it manages must not be changed behind its back.
 */
#include "Platform/Render/ShaderLibrary.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Render/Texture.h"

namespace render_internal {
namespace {
// Every member is a mat4 or a vec4, so std140 adds no padding: 4 * 64 + 8 * 16 = 384 bytes. The
// buffer bound to the block has to follow this order exactly. u_object stands outside the block
// because it changes per draw, not per frame.
constexpr const char* kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 u_view;
    mat4 u_projection;
    mat4 u_viewProjection;
    mat4 u_lightViewProjection;
    vec4 u_cameraPosition;
    vec4 u_lightDirection;
    vec4 u_lightColor;
    vec4 u_ambientSky;
    vec4 u_ambientGround;
    vec4 u_shadowParams;
    vec4 u_screen;
    vec4 u_time;
};
uniform vec4 u_object;
)";

// The attribute locations are fixed here so that one vertex layout fits every program, whichever
// attributes a shader really reads.
constexpr const char* kVertexDeclarations = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
)";

// The shadow lookup: four bilinear comparisons on a rotated grid, which reads as a soft edge of some eight texels.
constexpr const char* kFragmentDeclarations = R"(
precision highp sampler2DShadow;
layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_surface;
uniform highp sampler2DShadow u_shadowMap;

float ShadowAt(vec4 lightClip) {
    if (u_lightDirection.w < 0.5) return 1.0;
    vec3 p = lightClip.xyz / lightClip.w * 0.5 + 0.5;
    if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
    float r = u_shadowParams.x * u_shadowParams.z;
    float z = p.z - u_shadowParams.x * 0.5;
    float s = texture(u_shadowMap, vec3(p.xy + vec2(-0.4, -1.0) * r, z));
    s += texture(u_shadowMap, vec3(p.xy + vec2(1.0, -0.4) * r, z));
    s += texture(u_shadowMap, vec3(p.xy + vec2(0.4, 1.0) * r, z));
    s += texture(u_shadowMap, vec3(p.xy + vec2(-1.0, 0.4) * r, z));
    return s * 0.25;
}

// What the edge pass reads: the surface's normal seen from the camera, and which object it belongs to.
void WriteSurface(vec3 worldNormal) {
    o_surface = vec4(normalize(mat3(u_view) * worldNormal) * 0.5 + 0.5, u_object.y);
}
)";

// A function-local static is built on first use, so registering does not depend on the order of
// static initialisation. The unique_ptr keeps a shader's address fixed for the raw pointers
// FindShader hands out, and std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::unique_ptr<MaterialShader>, std::less<>>& Library() {
    static std::map<std::string, std::unique_ptr<MaterialShader>, std::less<>> library;
    return library;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }
}  // namespace

std::string VertexSource(std::string_view body) {
    // GLSL ES accepts #version only on the first line, so it comes before everything else,
    // including the newline that opens kFrameBlock.
    return std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n") + kFrameBlock +
           kVertexDeclarations + std::string(body);
}

// The shader's own main runs inside one that first gives the surface buffer a value (facing the camera, this
// object's id): a shader that never calls WriteSurface still leaves the edge pass something defined to read.
std::string FragmentSource(std::string_view body) {
    // The body's main becomes ShaderMain through the macro, so it must take no arguments. The
    // #undef has to come before the real main, or that would be renamed too; the newline in front
    // of it covers a body that does not end in one.
    return std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n") + kFrameBlock +
           kFragmentDeclarations + "#define main ShaderMain\n" + std::string(body) +
           "\n#undef main\nvoid main() {\n    o_surface = vec4(0.5, 0.5, 0.0, u_object.y);\n    ShaderMain();\n}\n";
}

MaterialShader* FindShader(std::string_view name) {
    // Registering here lets a lookup find the built-in shaders even when nothing was registered
    // before it.
    RegisterBuiltinShaders();
    auto& library = Library();
    auto it = library.find(name);
    return it == library.end() ? nullptr : it->second.get();
}

bool ShaderBuild::Build(const std::string& name, const std::string& vertex, const std::string& fragment) {
    if (!_shader.Build(name, vertex, fragment)) return false;
    Reflect();
    return true;
}

void ShaderBuild::Reflect() {
    const GLuint program = _shader.Program();
    // glUniform1i writes to the current program, so the program is made current before any sampler
    // unit is set.
    UseProgram(program);
    const GLuint frame = glGetUniformBlockIndex(program, "Frame");
    // Block binding 0 is where every build reads the frame data; the uniform buffer has to be
    // bound at the same index.
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(program, frame, 0);
    if (int shadow = _shader.Location("u_shadowMap"); shadow >= 0) glUniform1i(shadow, kShadowUnit);
    _model = _shader.Location("u_model");
    _normalMatrix = _shader.Location("u_normalMatrix");
    _object = _shader.Location("u_object");
    // A marker no ordinary object vector equals, so the first SetObject after a build uploads its
    // value.
    _currentObject = Vec4(-1);
    _slots.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof name, nullptr, &size, &type, name);
        // Only names with a leading underscore are material properties. The active list also holds
        // the u_ uniforms, those of the frame block included, which are set by other means.
        if (name[0] != '_') continue;
        Slot slot;
        slot.id = ShaderProperty::Id(name);
        slot.location = glGetUniformLocation(program, name);
        slot.type = type;
        if (IsSampler(type)) {
            if (nextUnit >= kMaxMaterialTextures) {
                Log::Error("Shader \"{}\" reads more than {} textures", name, kMaxMaterialTextures);
                // A sampler beyond the limit gets no slot, so Apply never touches it.
                continue;
            }
            slot.unit = nextUnit++;
            glUniform1i(slot.location, slot.unit);
        }
        _slots.push_back(slot);
    }
}

// Looks each property up in the block, then the material, then the shader's defaults, and ends at
// zero or the white texture. With a red _Color in the material and a blue one in the block, blue
// is drawn. The program must already be current, since the glUniform calls go to whichever one is.
void ShaderBuild::Apply(const ShaderProperties& material, const ShaderProperties* block, const MaterialShader& shader) {
    for (Slot& slot : _slots) {
        const PropertyValue* value = block ? block->Own(slot.id) : nullptr;
        if (!value) value = material.Own(slot.id);
        if (!value) value = shader.Default(slot.id);
        if (slot.unit >= 0) {
            const auto& texture = value ? value->texture : nullptr;
            // Textures are bound on every call and not compared with the last one: the units are
            // shared by all programs, so another build may have bound something else since.
            BindTexture(slot.unit, texture ? texture->Id() : WhiteTexture());
            continue;
        }
        const Vec4 v =
            value ? (value->kind == PropertyValue::Kind::Int ? Vec4(float(value->integer), 0, 0, 0) : value->vector)
                  : Vec4(0);
        // Most draws repeat the values of the one before: only differences reach GL.
        if (slot.known && slot.current == v) continue;
        slot.current = v;
        // Until the first upload the slot's current value means nothing, so known forces that
        // upload whatever the value is.
        slot.known = true;
        switch (slot.type) {
            case GL_FLOAT: glUniform1f(slot.location, v.x); break;
            case GL_FLOAT_VEC2: glUniform2f(slot.location, v.x, v.y); break;
            case GL_FLOAT_VEC3: glUniform3f(slot.location, v.x, v.y, v.z); break;
            case GL_FLOAT_VEC4: glUniform4fv(slot.location, 1, glm::value_ptr(v)); break;
            case GL_INT:
            // Integers travel as floats in x; rounding keeps 2.9999 from being cut down to 2.
            case GL_BOOL: glUniform1i(slot.location, int(std::lround(v.x))); break;
            default: break;
        }
    }
}

void ShaderBuild::SetObject(const Mat4& model, Vec4 object) {
    if (_model >= 0) glUniformMatrix4fv(_model, 1, GL_FALSE, glm::value_ptr(model));
    if (_normalMatrix >= 0) {
        // The inverse transpose keeps normals perpendicular under uneven scale: a model scaled by
        // (2, 1, 1) multiplies the normal's x by 0.5, not 2. The inverse is worked out only for
        // programs that read it.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(_normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    }
    if (_object >= 0 && object != _currentObject) {
        glUniform4fv(_object, 1, glm::value_ptr(object));
        _currentObject = object;
    }
}

MaterialShader::MaterialShader(ShaderLibrary::Definition definition) : _definition(std::move(definition)) { Prepare(); }

// Resolves names to ids once, so that draws compare ints. _featureIds keeps the order of the
// definition's features, because the index of a feature is also its bit in the mask.
void MaterialShader::Prepare() {
    _defaults.clear();
    for (auto& [name, value] : _definition.defaults) _defaults.emplace_back(ShaderProperty::Id(name), value);
    _featureIds.clear();
    for (auto& feature : _definition.features) {
        std::vector<int> ids;
        for (auto& name : feature.properties) ids.push_back(ShaderProperty::Id(name));
        _featureIds.push_back(std::move(ids));
    }
}

// Swaps the definition inside the same object, so pointers already handed out see the new shader.
// _current points into _builds and has to be cleared along with it.
void MaterialShader::Replace(ShaderLibrary::Definition definition) {
    _definition = std::move(definition);
    Prepare();
    _builds.clear();
    _current = nullptr;
    _shadowLooked = false;
    _shadow = nullptr;
}

// Bit i of the mask stands for feature i: a mask of 5 defines features 0 and 2. A build is
// compiled the first time its mask is asked for and found by a linear search afterwards.
ShaderBuild* MaterialShader::BuildFor(unsigned features) {
    for (auto& b : _builds)
        if (b.features == features) return b.build.get();
    std::string defines;
    std::string label = _definition.name;
    for (size_t i = 0; i < _definition.features.size(); ++i)
        if (features & (1u << i)) {
            defines += "#define " + _definition.features[i].define + " 1\n";
            label += " " + _definition.features[i].define;
        }
    auto build = std::make_unique<ShaderBuild>();
    if (!build->Build(label, VertexSource(defines + _definition.vertex),
                      FragmentSource(defines + _definition.fragment)))
        build.reset();
    // A failed build is stored as nullptr too, so a broken shader is compiled and reported once
    // and not again at every draw.
    _builds.push_back({features, std::move(build)});
    return _builds.back().build.get();
}

// Compiles the plain build if that has not been tried yet, so the first call can be slow.
bool MaterialShader::Ready() { return BuildFor(0) != nullptr; }

// Sets a feature's bit when one of its properties, taken from the block or else the material,
// differs from the default. With a default of 0, a value of 0.3 sets the bit, while an explicit 0
// leaves it clear.
unsigned MaterialShader::FeaturesFor(const ShaderProperties& material, const ShaderProperties* block) const {
    unsigned features = 0;
    for (size_t f = 0; f < _featureIds.size(); ++f)
        for (int id : _featureIds[f]) {
            const PropertyValue* value = block ? block->Own(id) : nullptr;
            if (!value) value = material.Own(id);
            if (!value) continue;
            const PropertyValue* standard = Default(id);
            // A texture counts as soon as it is not null. Other kinds compare their vectors, which
            // works for ints because PropertyValue::Int copies the number into x; without a
            // default the comparison is with zero.
            const bool differs = value->kind == PropertyValue::Kind::Texture
                                     ? value->texture != nullptr
                                     : (standard ? value->vector != standard->vector : value->vector != Vec4(0));
            if (differs) {
                features |= 1u << f;
                break;
            }
        }
    return features;
}

bool MaterialShader::Use(const ShaderProperties& material, const ShaderProperties* block) {
    ShaderBuild* build = BuildFor(FeaturesFor(material, block));
    // A feature build that does not compile falls back to the plain one, which looks less but draws.
    if (!build) build = BuildFor(0);
    if (!build) return false;
    // Set only once a usable build is found; SetObject sends its values to this build until the
    // next successful Use.
    _current = build;
    UseProgram(build->Program());
    build->Apply(material, block, *this);
    return true;
}

void MaterialShader::SetObject(const Mat4& model, Vec4 object) {
    if (_current) _current->SetObject(model, object);
}

// Returns a pointer into _defaults, which Prepare refills, so it must not be kept across a
// Replace.
const PropertyValue* MaterialShader::Default(int id) const {
    for (auto& [key, value] : _defaults)
        if (key == id) return &value;
    return nullptr;
}

MaterialShader* MaterialShader::ShadowShader() {
    if (!_shadowLooked) {
        // Marked before the lookup so that a missing or broken shadow shader is remembered as
        // nullptr and not looked for again.
        _shadowLooked = true;
        _shadow = _definition.shadowShader.empty() ? nullptr : FindShader(_definition.shadowShader);
        if (_shadow && !_shadow->Ready()) _shadow = nullptr;
    }
    return _shadow;
}

}  // namespace render_internal

namespace ShaderLibrary {

void Register(Definition definition) {
    render_internal::RegisterBuiltinShaders();  // first, so that a game's shader of the same name wins
    auto& library = render_internal::Library();
    // An existing shader is replaced in place and not erased, which keeps pointers to it valid.
    if (auto it = library.find(definition.name); it != library.end()) {
        it->second->Replace(std::move(definition));
        return;
    }
    // The name is copied first because the definition is moved from in the same call that needs
    // the key.
    std::string name = definition.name;
    library.emplace(std::move(name), std::make_unique<render_internal::MaterialShader>(std::move(definition)));
}

bool Has(std::string_view name) { return render_internal::FindShader(name) != nullptr; }

std::string_view FramePrelude() {
    // Joined once and kept for the life of the program, so the returned view stays valid. It holds
    // neither the version and precision lines nor the wrapper around main.
    static const std::string prelude = std::string(render_internal::kFrameBlock) +
                                       render_internal::kVertexDeclarations + render_internal::kFragmentDeclarations;
    return prelude;
}

}  // namespace ShaderLibrary
