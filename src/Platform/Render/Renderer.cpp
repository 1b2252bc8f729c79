/*
 * Turns the registered cameras and renderables into one finished frame. Render drives it: it sizes
 * the targets, fills in the light, draws the shadow map, runs DrawCamera for each camera, resolves
 * the picture and then runs the overlays. These steps share the single State behind S(), whose
 * frame block is edited on the CPU and reaches the shaders only through UploadFrame. The order
 * matters, because the light aims the shadow map and both leave values in the block that the
 * cameras upload. Raw GL calls bypass the renderer's cached state, so InvalidateState follows code
 * that may have made them.
 */
#include "Platform/Render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/FrameTargets.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Render/Renderable.h"
#include "Platform/Render/ScreenPasses.h"
#include "Platform/Render/ShadowBatch.h"
#include "Platform/Render/ShadowMap.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Node.h"

using namespace render_internal;

namespace {
// Used when no Light is enabled: from the far left and above, so tops are bright, the near sides fall in shade, the
// highlights glint towards the player and shadows drop below and to the right of things.
const Vec3 kDefaultLightDirection = glm::normalize(Vec3(0.3f, -0.75f, -0.6f));

// A visible renderable with its sort keys copied out, so that sorting makes no virtual calls.
// `sequence` is its one-based place in the registration list, counted before culling; it settles
// ties and serves as the object id.
struct Item {
    Renderable* renderable;
    int queue;
    int order;
    const void* key;
    float distance;
    uint32_t sequence;
};

struct Overlay {
    std::string name;
    std::function<void()> draw;
};

struct State {
    bool installed = false;
    Renderer::Options options;
    Renderer::FrameStats stats;
    std::unique_ptr<FrameTargets> targets;
    std::unique_ptr<ShadowMap> shadows;
    std::unique_ptr<ShadowBatch> shadowBatch;
    unsigned frameUbo = 0;
    FrameBlock frame;
    std::vector<Overlay> overlays;
    // Reused every frame, so drawing allocates nothing once the lists have grown.
    std::vector<Camera*> cameras;
    std::vector<Item> opaque, transparent;
    std::vector<Renderable*> casters;
    std::vector<MeshOutline*> outlines;
};

// Built on the first call, so settings can be changed and overlays added before Install.
State& S() {
    static State state;
    return state;
}

// Six planes taken from a view-projection matrix. A point is inside when -w <= x <= w, and
// likewise for y and z, so each plane is the fourth row plus or minus one of the others. Their
// normals point inwards and are not normalised, which is enough because only the sign of a
// distance is tested.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm indexes by column first, so a row has to be gathered across the four columns.
        const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        for (int i = 0; i < 3; ++i) {
            planes[i * 2] = row(3) + row(i);
            planes[i * 2 + 1] = row(3) - row(i);
        }
    }
    bool Sees(const Bounds& b) const {
        for (const Vec4& p : planes) {
            const Vec3 n(p);
            // The last term is how far the box reaches along the normal, so a box is rejected only
            // when its innermost corner is outside. With n = (1, 0, 0) and p.w = 5, a centre at x
            // = -7 with extent 3 gives -7 + 5 + 3 = 1 and stays; extent 1 gives -1 and is culled.
            // A box near a corner of the frustum may pass without being visible, which costs only
            // a draw.
            if (glm::dot(n, b.center) + p.w + glm::dot(glm::abs(n), b.extents) < 0) return false;
        }
        return true;
    }
};

void UploadFrame() {
    glBindBuffer(GL_UNIFORM_BUFFER, S().frameUbo);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &S().frame);
}

// Bit n of the mask stands for layer n: a mask of 5 (binary 101) shows layers 0 and 2. Layers must
// stay within 0 to 31, as a wider shift of a 32-bit value is undefined.
bool Visible(const Renderable& r, unsigned mask) { return (mask >> unsigned(r.node().Layer())) & 1u; }

// The light, or the stand-in; fills the frame block's light and ambient, and says whether shadows are wanted.
bool SetUpLight() {
    FrameBlock& f = S().frame;
    Light* light = Light::Active();
    if (!light) {
        f.lightDirection = Vec4(kDefaultLightDirection, 0);
        const Light standard;
        f.lightColor = Vec4(Vec3(standard.color) * standard.intensity, 1);
        f.ambientSky = standard.ambient;
        f.ambientGround = standard.ambientGround;
        return false;
    }
    const Vec3 direction = glm::normalize(light->node().Forward());
    f.lightDirection = Vec4(direction, 0);
    f.lightColor = Vec4(Vec3(light->color) * light->intensity, 1);
    f.ambientSky = light->ambient;
    f.ambientGround = light->ambientGround;
    // x and w stay 0 until DrawShadowMap has fitted a map and can fill them in.
    f.shadowParams = Vec4(0, Math::Clamp01(light->shadowStrength), light->shadowSoftness, 0);
    return light->shadows;
}

// Draws one map that all cameras share, fitted around every caster on a layer that at least one of
// them shows. Casters are not culled against a camera's view, since something off screen can still
// throw a shadow into it.
void DrawShadowMap(unsigned cameraMasks) {
    auto& s = S();
    s.casters.clear();
    Bounds all;
    bool any = false;
    for (Renderable* r : Renderables()) {
        Bounds b;
        if (!r->castShadows || !Visible(*r, cameraMasks) || r->RenderQueue() >= Renderable::kFirstBlendedQueue ||
            !r->WorldBounds(b))
            continue;
        // The first box replaces `all` instead of joining it, so the default box never stretches
        // the fit.
        if (any)
            all.Encapsulate(b);
        else
            all = b;
        any = true;
        s.casters.push_back(r);
    }
    if (!any) return;
    s.shadows->Fit(all, Vec3(s.frame.lightDirection));
    s.frame.lightViewProjection = s.shadows->ViewProjection();
    // Render sets this to 0 beforehand, so a 1 means that a map was drawn this frame; the early
    // return above leaves it at 0.
    s.frame.lightDirection.w = 1;
    // The size of one texel in texture coordinates: a map of 1024 gives about 0.00098.
    s.frame.shadowParams.x = 1.f / float(s.shadows->Size());
    s.frame.shadowParams.w = s.shadows->TexelWorldSize() * 1.5f;

    // The shadow pass sees the world through the light.
    FrameBlock cameraFrame = s.frame;
    s.frame.view = s.shadows->View();
    s.frame.viewProjection = s.shadows->ViewProjection();
    UploadFrame();
    // The upload has already copied the block, so the camera's fields can go back before anything
    // is drawn.
    s.frame = cameraFrame;
    DrawContext context;
    context.shadowPass = true;
    context.view = s.shadows->View();
    context.viewProjection = s.shadows->ViewProjection();
    context.pixelWidth = context.pixelHeight = s.shadows->Size();
    // The map is sampled on its unit by the camera passes: it must not be bound there while it is drawn into.
    InvalidateState();
    BindTexture(kShadowUnit, 0);
    s.shadowBatch->Gather(s.casters);
    s.shadows->Begin();
    s.shadowBatch->Draw(context);
    InvalidateState();
    for (Renderable* r : s.casters) {
        r->Draw(context);
        if (!r->DrawsThroughGraphics()) InvalidateState();
    }
    s.shadows->End();
}

// Fills the two lists for one camera, replacing those of the camera before, so they must be drawn
// before the next call.
void Collect(const Camera& camera, const DrawContext& context) {
    auto& s = S();
    s.opaque.clear();
    s.transparent.clear();
    const Frustum frustum(context.viewProjection);
    uint32_t sequence = 0;
    for (Renderable* r : Renderables()) {
        ++sequence;
        if (!Visible(*r, camera.cullingMask)) continue;
        // A renderable without bounds keeps this point box: it skips the frustum test and is
        // sorted by its node's position.
        Bounds b{r->node().Position(), Vec3(0)};
        if (r->WorldBounds(b) && !frustum.Sees(b)) continue;
        const int queue = r->RenderQueue();
        // Depth along the view direction, not straight-line distance; it is negative behind the
        // camera.
        const float centre = glm::dot(b.center - context.cameraPosition, context.cameraForward);
        if (queue >= Renderable::kFirstBlendedQueue) {
            s.transparent.push_back({r, queue, r->sortingOrder, r->BatchKey(), centre, sequence});
        } else {
            // By the far end of the box: a floor under everything goes after what stands on it.
            const float far = centre + glm::dot(b.extents, glm::abs(context.cameraForward));
            // A floor centred 10 ahead that reaches 20 further sorts at 30, after a crate centred
            // at 12 with a reach of 1, which sorts at 13.
            s.opaque.push_back({r, queue, r->sortingOrder, r->BatchKey(), far, sequence});
        }
    }
    // Opaque: front to back, so hidden pixels are skipped before shading, which on a software renderer costs more
    // than any change of state; the material only breaks ties.
    std::sort(s.opaque.begin(), s.opaque.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance < b.distance;
        // std::less gives a total order even for pointers to unrelated objects, which a plain <
        // does not promise.
        if (a.key != b.key) return std::less<const void*>()(a.key, b.key);
        // std::sort is not stable; the unique sequence keeps equal items from swapping places
        // between frames.
        return a.sequence < b.sequence;
    });
    // Transparent: back to front, so each blends over what is behind it.
    std::sort(s.transparent.begin(), s.transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        // The batch key is left out here: blending needs the right depth order more than it needs
        // fewer state changes.
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
}

void DrawItems(const std::vector<Item>& items, const DrawContext& context) {
    for (const Item& item : items) {
        SetObjectId(item.sequence);
        Log::Guard("Renderable::Draw", [&] { item.renderable->Draw(context); });
        if (!item.renderable->DrawsThroughGraphics()) InvalidateState();
    }
}

// One glClear reaches both buffers when the camera has the edge pass: the clear colour's alpha of 1 is what the edge
// pass reads as "nothing drawn here".
void Clear(const Camera& camera) {
    const Vec4 bg =
        camera.clearMode == Camera::ClearMode::Backdrop ? S().options.backdropBottom : camera.backgroundColor;
    // glClear obeys the depth and stencil write masks, so both must be open; a mask left closed by
    // earlier drawing would keep the old contents.
    SetDepth(true, true);
    glStencilMask(0xFF);
    switch (camera.clearMode) {
        case Camera::ClearMode::Color:
        case Camera::ClearMode::Backdrop:
            // The backdrop's gradient goes in after the opaque pass, where nothing covers it.
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            // The colour clear has reached the surface buffer too, so the separate clear below is
            // not needed.
            return;
        case Camera::ClearMode::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case Camera::ClearMode::Nothing: break;
    }
    if (camera.edgePass) {
        // The edge shader decodes (0.5, 0.5, 0) as the normal (0, 0, -1). Only attachment 1 is
        // cleared, so the picture already in the colour buffer stays.
        const float empty[4] = {0.5f, 0.5f, 0, 1};
        glClearBufferfv(GL_COLOR, 1, empty);
    }
}

void DrawOutlines(const Camera& camera, const DrawContext& context) {
    auto& s = S();
    s.outlines.clear();
    for (MeshOutline* o : Outlines())
        if ((camera.cullingMask >> unsigned(o->node().Layer())) & 1u && o->Target()) s.outlines.push_back(o);
    if (s.outlines.empty()) return;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    SetDepth(false, false);
    SetCull(Material::Cull::Off);
    SetBlend(Material::Blend::Opaque);
    // All marks are made before the first line, so the result does not hinge on the order in which
    // outlines were registered.
    for (MeshOutline* o : s.outlines) o->DrawMark(context);
    SetBlend(Material::Blend::Alpha);
    for (MeshOutline* o : s.outlines) o->DrawLine(context);
    glDisable(GL_STENCIL_TEST);
}

void DrawCamera(Camera& camera) {
    auto& s = S();
    const glm::ivec4 rect = camera.PixelRect();
    DrawContext context;
    context.camera = &camera;
    context.view = camera.ViewMatrix();
    context.projection = camera.ProjectionMatrix();
    context.viewProjection = context.projection * context.view;
    context.cameraPosition = camera.node().Position();
    context.cameraForward = camera.node().Forward();
    context.pixelWidth = rect.z;
    context.pixelHeight = rect.w;

    FrameBlock& f = s.frame;
    f.view = context.view;
    f.projection = context.projection;
    f.viewProjection = context.viewProjection;
    // w tells the shaders whether the projection is orthographic (1) or perspective (0).
    f.cameraPosition = Vec4(context.cameraPosition, camera.orthographic ? 1.f : 0.f);
    // Size and its reciprocal: a view of 800 by 600 pixels gives (800, 600, 0.00125, 0.00167).
    f.screen = Vec4(float(rect.z), float(rect.w), 1.f / float(rect.z), 1.f / float(rect.w));
    f.time = Vec4(float(Time::Now()), 0, 0, 0);
    UploadFrame();

    s.targets->BindScene(camera.edgePass);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    // The viewport does not limit glClear, but the scissor does, so clearing leaves other cameras'
    // parts of the frame alone.
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    Clear(camera);
    Collect(camera, context);
    DrawItems(s.opaque, context);
    if (camera.clearMode == Camera::ClearMode::Backdrop)
        DrawBackdrop(s.options.backdropTop, s.options.backdropBottom, true);
    if (camera.edgePass) {
        s.targets->ResolveNormals(rect);
        // DrawEdges samples the surface texture, so the scene is bound again without its surface
        // output first.
        s.targets->BindScene(false);
        DrawEdges(s.targets->NormalTexture(), {s.options.inkColor, s.options.edgeCreaseThreshold}, rect);
    }
    DrawOutlines(camera, context);
    s.targets->BindScene(false);
    // Drawn after the edge pass, so transparent things get no ink lines.
    DrawItems(s.transparent, context);
    glDisable(GL_SCISSOR_TEST);
}

void DrawOverlays(unsigned framebuffer, int width, int height) {
    for (auto& overlay : S().overlays) {
        // Set again for each overlay, since the one before may have changed any of it.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
        // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Log::Guard(overlay.name, overlay.draw);
    }
    InvalidateState();
}
}  // namespace

void Renderer::Install() {
    auto& s = S();
    if (s.installed) return;
    // The GL calls below need a context. `installed` stays false on this path, so the next Render
    // tries again.
    if (!Display::IsOpen()) {
        Log::Error("Renderer::Install needs an open display");
        return;
    }
    s.installed = true;
    s.targets = std::make_unique<FrameTargets>();
    s.shadows = std::make_unique<ShadowMap>();
    s.shadowBatch = std::make_unique<ShadowBatch>();
    glGenBuffers(1, &s.frameUbo);
    glBindBuffer(GL_UNIFORM_BUFFER, s.frameUbo);
    // Reserves the storage only; UploadFrame fills it before each pass.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, s.frameUbo);
    RegisterBuiltinShaders();
    InvalidateState();
}

bool Renderer::IsInstalled() { return S().installed; }

void Renderer::Uninstall() {
    auto& s = S();
    if (!s.installed) return;
    s.targets.reset();
    s.shadows.reset();
    s.shadowBatch.reset();
    // The frame buffer went with the targets, so Display must stop reading from it. Options and
    // overlays are kept for a later Install.
    Display::SetFrameSource(0);
    if (s.frameUbo) glDeleteBuffers(1, &s.frameUbo);
    s.frameUbo = 0;
    s.installed = false;
}

Renderer::Options& Renderer::Settings() { return S().options; }

void Renderer::Render() {
    auto& s = S();
    if (!s.installed) Install();
    if (!s.installed) return;
    const auto start = std::chrono::steady_clock::now();
    InvalidateState();
    FrameCounters() = {};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, s.frameUbo);
    // At least 1 by 1, so a drawable without area never asks for empty targets.
    const int width = std::max(Display::PixelWidth(), 1), height = std::max(Display::PixelHeight(), 1);

    s.cameras = Cameras();
    // A stable sort on a copy: cameras of equal depth keep their registration order, and the
    // registry itself is not reordered.
    std::stable_sort(s.cameras.begin(), s.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    const int samples = s.options.msaa ? std::max(s.options.msaaSamples, 1) : 0;
    const bool ready = s.targets->Ensure(width, height, samples, Display::IsHeadless());
    Display::SetFrameSource(ready ? s.targets->FrameBuffer() : 0);
    // With no camera, or when the targets could not be made, only the backdrop is drawn; in the
    // latter case it goes straight to framebuffer 0.
    if (s.cameras.empty() || !ready) {
        glBindFramebuffer(GL_FRAMEBUFFER, ready ? s.targets->FrameBuffer() : 0);
        glViewport(0, 0, width, height);
        DrawBackdrop(s.options.backdropTop, s.options.backdropBottom);
    } else {
        const bool wantShadows = SetUpLight();
        s.frame.lightDirection.w = 0;
        // Without shadows a map of size 1 is still requested, as its texture is bound for the
        // camera passes either way.
        const bool mapReady = s.shadows->Ensure(wantShadows ? std::max(s.options.shadowMapSize, 16) : 1);
        if (wantShadows && mapReady) {
            unsigned masks = 0;
            for (Camera* c : s.cameras) masks |= c->cullingMask;
            DrawShadowMap(masks);
        }
        InvalidateState();
        BindTexture(kShadowUnit, s.shadows->Texture());
        for (Camera* camera : s.cameras) DrawCamera(*camera);
        // Putting the picture on screen, smoothed or not, counts as no draw of the scene's.
        const Counters drawn = FrameCounters();
        s.targets->Resolve(s.options.smoothEdges);
        FrameCounters() = drawn;
    }
    DrawOverlays(ready ? s.targets->FrameBuffer() : 0, width, height);
    // Waits for the GPU, so that drawMs covers the drawing itself and not just the time to submit
    // it.
    glFinish();
    s.stats.drawCalls = FrameCounters().drawCalls;
    s.stats.triangles = FrameCounters().triangles;
    s.stats.cameras = int(s.cameras.size());
    s.stats.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Replacing a pass keeps its place in the order. Do not call this from inside an overlay:
// push_back can move the vector that DrawOverlays is walking.
void Renderer::AddOverlay(std::string name, std::function<void()> draw) {
    for (auto& overlay : S().overlays)
        if (overlay.name == name) {
            overlay.draw = std::move(draw);
            return;
        }
    S().overlays.push_back({std::move(name), std::move(draw)});
}

void Renderer::RemoveOverlay(std::string_view name) {
    std::erase_if(S().overlays, [&](const Overlay& o) { return o.name == name; });
}

const Renderer::FrameStats& Renderer::Stats() { return S().stats; }

// The lists give back only their spare capacity. They still hold the last frame's pointers, which
// are cleared before the next use.
void Renderer::ReleaseUnused() {
    Texture::ReleaseUnused();
    auto& s = S();
    s.opaque.shrink_to_fit();
    s.transparent.shrink_to_fit();
    s.casters.shrink_to_fit();
}
