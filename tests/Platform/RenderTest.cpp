#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "ShowcaseBoard.h"

namespace {

struct Rgb {
    int r, g, b;
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgb ToRgb(Vec4 c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }

class RenderTest : public ::testing::Test {
protected:
    static constexpr Vec4 kClear{0.1f, 0.2f, 0.3f, 1};

    void Open(int width, int height) {
        std::string error;
        ASSERT_TRUE(Display::Open({.width = width, .height = height, .headless = true}, error)) << error;
        Renderer::Install();
    }
    void SetUp() override { Open(96, 160); }
    void TearDown() override {
        Engine::Reset();
        Renderer::Uninstall();
        Display::Close();
    }

    // A camera looking along +z, and a light from over its shoulder (not straight along the view, which would put
    // the highlight in the middle of what faces it).
    static Camera& MakeCamera(Vec3 position = {0, 0, -10}) {
        Node& node = SceneManager::CreateNode("Camera");
        node.SetLocalPosition(position);
        auto& camera = node.Add<Camera>();
        camera.backgroundColor = kClear;
        Node& light = SceneManager::CreateNode("Light");
        light.SetEuler({25, 25, 0});
        light.Add<Light>().shadows = false;
        return camera;
    }

    static MeshRenderer& Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position = {}) {
        Node& node = SceneManager::CreateNode("Object");
        node.SetLocalPosition(position);
        node.Add<MeshFilter>(std::move(mesh));
        return node.Add<MeshRenderer>(std::move(material));
    }

    void Frame() {
        Renderer::Render();
        ASSERT_TRUE(Display::ReadPixels(_pixels, _width, _height));
    }
    // Pixels from the top left, as a screenshot reads.
    Rgb At(int x, int y) const {
        const uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    Rgb Centre() const { return At(_width / 2, _height / 2); }

    std::vector<uint8_t> _pixels;
    int _width = 0, _height = 0;
};

// The plainest path: a red cube facing the camera shows red in the middle and the clear colour in the corners.
TEST_F(RenderTest, LitCubeShowsItsColourAndTheClearColourAround) {
    MakeCamera();
    Place(MeshBuilder::Cube(2), Material::Create("Lit", {1, 0, 0, 1}));
    Frame();
    const Rgb centre = Centre();
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60);
    EXPECT_TRUE(Near(At(1, 1), ToRgb(kClear), 1));
    EXPECT_TRUE(Near(At(_width - 2, _height - 2), ToRgb(kClear), 1));
    EXPECT_EQ(Renderer::Stats().cameras, 1);
    EXPECT_EQ(Renderer::Stats().triangles, 12);
}

// Two renderers share one material; a block on one of them changes it alone, and only once it is set again.
TEST_F(RenderTest, PropertyBlockChangesOneRendererOfASharedMaterial) {
    MakeCamera().orthographic = true;
    auto shared = Material::Create("Unlit", {1, 0, 0, 1});
    auto& left = Place(MeshBuilder::Cube(2), shared, {-2, 0, 0});
    auto& right = Place(MeshBuilder::Cube(2), shared, {2, 0, 0});
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 0, 1, 1});
    right.SetPropertyBlock(block);
    block.SetColor("_Color", {0, 1, 0, 1});  // not applied: the renderer holds its own copy
    Frame();
    const Camera& camera = *Camera::Main();
    auto pixelOf = [&](const MeshRenderer& r) {
        const Vec3 s = camera.WorldToScreenPoint(r.node().Position());
        return At(int(s.x), _height - 1 - int(s.y));
    };
    EXPECT_TRUE(Near(pixelOf(left), {255, 0, 0}, 2));
    EXPECT_TRUE(Near(pixelOf(right), {0, 0, 255}, 2));

    MaterialPropertyBlock read;
    right.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Vec4(0, 0, 1, 1));
    right.SetPropertyBlock(block);
    shared->SetColor("_Color", {1, 1, 0, 1});  // the shared material reaches every renderer without a block
    Frame();
    EXPECT_TRUE(Near(pixelOf(left), {255, 255, 0}, 2));
    EXPECT_TRUE(Near(pixelOf(right), {0, 255, 0}, 2));
    left.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(left.HasPropertyBlock());
}

// A block's "_ZWrite" of 0 draws its renderer see-through, by its "_Alpha", over what stands behind it, even when
// the see-through one is nearer and its material opaque; with the block gone it hides what is behind again.
TEST_F(RenderTest, SeeThroughBlockShowsWhatLiesBehindIt) {
    MakeCamera().orthographic = true;
    auto& front = Place(MeshBuilder::Cube(2), Material::Create("Unlit", {1, 0, 0, 1}), {0, 0, 0});
    Place(MeshBuilder::Cube(2), Material::Create("Unlit", {0, 0, 1, 1}), {0, 0, 4});
    MaterialPropertyBlock block;
    block.SetInt("_ZWrite", 0);
    block.SetFloat("_Alpha", 0.3f);
    front.SetPropertyBlock(block);
    EXPECT_GE(front.RenderQueue(), Renderable::kFirstBlendedQueue);
    Frame();
    EXPECT_TRUE(Near(Centre(), {77, 0, 179}, 3)) << Centre().r << " " << Centre().b;
    block.SetInt("_ZWrite", 1);
    block.SetFloat("_Alpha", 1);
    front.SetPropertyBlock(block);
    EXPECT_EQ(front.RenderQueue(), Renderable::kOpaque);
    Frame();
    EXPECT_TRUE(Near(Centre(), {255, 0, 0}, 2));
}

// The clip-away of a leaving block: the mesh's own coordinates against a plane that sweeps as the value rises, and
// the board's frame bounds in world x and z.
TEST_F(RenderTest, ClipAwayRemovesTheSideThatHasLeft) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, float>> values;
        bool left, middle, right;  // which of three points across the quad still show
    } cases[] = {
        {"nothing clipped", {{"_ClipValue", 0}, {"_WeightClipX", -1}}, true, true, true},
        {"all gone to the right", {{"_ClipValue", 1}, {"_WeightClipX", -1}}, false, false, false},
        {"right half gone", {{"_ClipValue", 0.5f}, {"_WeightClipX", -1}}, true, false, false},
        {"left half gone", {{"_ClipValue", 0.5f}, {"_WeightClipX", 1}}, false, true, true},
        {"all gone upwards", {{"_ClipValue", 1}, {"_WeightClipZ", -1}}, false, false, false},
        {"no weight, no clip", {{"_ClipValue", 1}}, true, true, true},
        {"outside the right bound", {{"_BoundRight", -0.5f}}, true, false, false},
        {"inside all bounds",
         {{"_BoundRight", 5}, {"_BoundLeft", -5}, {"_BoundTop", 5}, {"_BoundBottom", -5}},
         true,
         true,
         true},
    };
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 3;
    // A quad of 4 x 4 facing the camera: its own x runs along the world's x, its own y along the world's y.
    auto& quad = Place(MeshBuilder::Quad({4, 4}), Material::Create("Unlit", {1, 1, 1, 1}));
    for (const Case& c : cases) {
        MaterialPropertyBlock block;
        block.SetFloat("_MinPositionX", -2);
        block.SetFloat("_MaxPositionX", 2);
        block.SetFloat("_MinPositionY", -2);
        block.SetFloat("_MaxPositionY", 2);
        for (auto& [name, value] : c.values) block.SetFloat(name, value);
        quad.SetPropertyBlock(block);
        Frame();
        auto shows = [&](float x) {
            const Vec3 s = camera.WorldToScreenPoint({x, 0, 0});
            return !Near(At(int(s.x), _height - 1 - int(s.y)), ToRgb(kClear), 4);
        };
        EXPECT_EQ(shows(-1.5f), c.left) << c.name;
        EXPECT_EQ(shows(0.2f), c.middle) << c.name;
        EXPECT_EQ(shows(1.5f), c.right) << c.name;
    }
}

// What must not draw: a disabled renderer, one on an inactive node, one on a layer the camera does not see.
TEST_F(RenderTest, HiddenRenderersDrawNothing) {
    enum class Hide { None, DisabledRenderer, InactiveNode, LayerOutsideMask };
    Camera& camera = MakeCamera();
    auto& renderer = Place(MeshBuilder::Cube(2), Material::Create("Unlit", {1, 1, 1, 1}));
    for (Hide hide : {Hide::None, Hide::DisabledRenderer, Hide::InactiveNode, Hide::LayerOutsideMask, Hide::None}) {
        renderer.SetEnabled(hide != Hide::DisabledRenderer);
        renderer.node().SetActive(hide != Hide::InactiveNode);
        renderer.node().SetLayer(Layers::kTile);
        camera.cullingMask = hide == Hide::LayerOutsideMask ? ~(1u << Layers::kTile) : ~0u;
        Frame();
        EXPECT_EQ(Near(Centre(), ToRgb(kClear), 1), hide != Hide::None) << int(hide);
        EXPECT_EQ(Renderer::Stats().drawCalls > 0, hide == Hide::None) << int(hide);
    }
}

// Cameras draw in order of depth, each into its viewport and with its own layers: a second camera over the right
// half, clearing depth only, paints its layer over the first camera's picture there.
TEST_F(RenderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera& main = MakeCamera();
    main.cullingMask = ~(1u << Layers::kTile);
    Node& overNode = SceneManager::CreateNode("Over");
    overNode.SetLocalPosition({0, 0, -10});
    auto& over = overNode.Add<Camera>();
    over.depth = 1;
    over.viewport = {0.5f, 0, 0.5f, 1};
    over.clearMode = Camera::ClearMode::Depth;
    over.cullingMask = 1u << Layers::kTile;
    Place(MeshBuilder::Quad({40, 40}), Material::Create("Unlit", {1, 1, 1, 1}), {0, 0, 1});
    Place(MeshBuilder::Quad({40, 40}), Material::Create("Unlit", {0, 0, 1, 1}), {0, 0, 1})
        .node()
        .SetLayer(Layers::kTile);
    Frame();
    EXPECT_TRUE(Near(At(_width / 4, _height / 2), {255, 255, 255}, 2));
    EXPECT_TRUE(Near(At(_width * 3 / 4, _height / 2), {0, 0, 255}, 2));
    EXPECT_EQ(Renderer::Stats().cameras, 2);
    // Drawn first, the second camera is cleared away by the main one.
    over.depth = -1;
    Frame();
    EXPECT_TRUE(Near(At(_width * 3 / 4, _height / 2), {255, 255, 255}, 2));
}

// A sprite shows its picture, flipped when asked and tinted by its colour; a billboard faces a camera that looks at
// it edge-on.
TEST_F(RenderTest, SpritesShowTheirPictureFlippedTintedAndFacingTheCamera) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 3;
    const uint8_t redThenBlue[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    auto& sprite = SceneManager::CreateNode("Sprite").Add<SpriteRenderer>();
    sprite.texture = Texture::FromPixels(2, 1, redThenBlue, Texture::Filter::Nearest);
    sprite.size = {4, 2};
    auto pixelAt = [&](float x) {
        const Vec3 s = camera.WorldToScreenPoint({x, 0, 0});
        return At(int(s.x), _height - 1 - int(s.y));
    };
    struct Case {
        bool flipX;
        Vec4 tint;
        Rgb left, right;
    } cases[] = {
        {false, Vec4(1), {255, 0, 0}, {0, 0, 255}},
        {true, Vec4(1), {0, 0, 255}, {255, 0, 0}},
        {false, {0, 1, 1, 1}, {0, 0, 0}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        sprite.flipX = c.flipX;
        sprite.color = c.tint;
        Frame();
        EXPECT_TRUE(Near(pixelAt(-1), c.left, 2)) << c.flipX;
        EXPECT_TRUE(Near(pixelAt(1), c.right, 2)) << c.flipX;
    }
    // Seen from the side, a flat sprite vanishes and a billboard turns to face the camera.
    camera.node().SetLocalPosition({-10, 0, 0});
    camera.node().LookAt({0, 0, 0});
    sprite.color = Vec4(1);
    Frame();
    EXPECT_TRUE(Near(Centre(), ToRgb(kClear), 1));
    sprite.billboard = true;
    Frame();
    EXPECT_FALSE(Near(Centre(), ToRgb(kClear), 1));
}

// A mipmapped checker of red and blue cells, 6 by 4 texels (halving to odd sizes): seen large, each cell keeps its
// colour; seen a few pixels wide, every smaller level is there and has averaged the cells to purple.
TEST_F(RenderTest, MipmapsAverageThePictureDownToOneTexel) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 3;
    Renderer::Settings().smoothEdges = false;
    std::vector<uint8_t> checker;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool red = (x + y) % 2 == 0;
            checker.insert(checker.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
        }
    auto& sprite = SceneManager::CreateNode("Sprite").Add<SpriteRenderer>();
    sprite.texture = Texture::FromPixels(6, 4, checker, Texture::Filter::Mipmapped);
    sprite.size = {3, 2};  // cells half a unit wide
    Frame();
    const auto cell = [&](float x, float y) {
        const Vec3 s = camera.WorldToScreenPoint({x, y, 0});
        return At(int(s.x), _height - 1 - int(s.y));
    };
    const Rgb a = cell(-1.25f, 0.25f), b = cell(-0.75f, 0.25f);
    // Nearly pure: the pixel centres fall a little off the cells', and the filter blends in some of the neighbour.
    const auto pure = [](Rgb c) { return c.g < 20 && std::abs(c.r - c.b) > 200; };
    EXPECT_TRUE(pure(a)) << a.r << "," << a.g << "," << a.b;
    EXPECT_TRUE(pure(b)) << b.r << "," << b.g << "," << b.b;
    EXPECT_NE(a.r > a.b, b.r > b.b) << "neighbouring cells share a colour";

    sprite.size = {0.15f, 0.1f};
    Frame();
    EXPECT_TRUE(Near(Centre(), {128, 0, 128}, 24)) << Centre().r << "," << Centre().g << "," << Centre().b;
}

// Screen and world agree both ways, for both projections and for a camera that covers part of the screen.
TEST_F(RenderTest, ScreenAndWorldPointsRoundTrip) {
    Camera& camera = MakeCamera({3, 12, -9});
    camera.node().LookAt({0, 0, 1});
    for (bool orthographic : {false, true})
        for (Vec4 viewport : {Vec4(0, 0, 1, 1), Vec4(0.25f, 0.5f, 0.5f, 0.5f)}) {
            camera.orthographic = orthographic;
            camera.viewport = viewport;
            for (Vec3 world : {Vec3(0, 0, 0), Vec3(2, 1, 3), Vec3(-4, 0.5f, -2)}) {
                const Vec3 screen = camera.WorldToScreenPoint(world);
                const Vec3 back = camera.ScreenToWorldPoint(screen);
                EXPECT_NEAR(glm::distance(back, world), 0, 1e-3) << orthographic;
                const Ray ray = camera.ScreenPointToRay(screen);
                const Vec3 along = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
                EXPECT_NEAR(glm::distance(along, world), 0, 1e-3) << orthographic;
                EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
            }
            // The centre of the viewport looks along the camera's forward.
            const glm::ivec4 rect = camera.PixelRect();
            const Ray centre = camera.ScreenPointToRay({rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f, 0});
            EXPECT_GT(glm::dot(centre.direction, camera.node().Forward()), 0.9999f);
        }
    // Depth is the distance along the forward.
    camera.orthographic = false;
    EXPECT_NEAR(camera.WorldToScreenPoint(camera.node().Position() + camera.node().Forward() * 7.f).z, 7, 1e-4);
}

// A rope's cut runs its blend shape to 110: past the target, along the same offsets.
TEST_F(RenderTest, BlendShapeWeightsMoveVerticesAndExtrapolatePastTheTarget) {
    auto mesh = MeshBuilder::Quad({2, 2});
    std::vector<Vec3> lift(size_t(mesh->VertexCount()), Vec3(0, 1, 0));
    mesh->AddBlendShape("Cut", lift);
    Node& node = SceneManager::CreateNode("Rope");
    node.Add<MeshFilter>(mesh);
    auto& rope = node.Add<BlendShapeRenderer>(Material::Create("Unlit"));
    ASSERT_EQ(rope.BlendShapeCount(), 1);
    EXPECT_EQ(mesh->BlendShapeIndex("Cut"), 0);
    for (float weight : {0.f, 50.f, 100.f, 110.f}) {
        rope.SetBlendShapeWeight(0, weight);
        const Mesh* shaped = rope.DrawnMesh();
        for (int i = 0; i < mesh->VertexCount(); ++i)
            EXPECT_NEAR(shaped->Positions()[size_t(i)].y, mesh->Positions()[size_t(i)].y + weight / 100, 1e-5);
        EXPECT_NEAR(rope.WorldBounds().center.y, weight / 100, 1e-5);
    }
    EXPECT_FLOAT_EQ(rope.GetBlendShapeWeight(0), 110);
    // The shared mesh keeps its base shape for other renderers.
    EXPECT_EQ(mesh->Bounds().center, Vec3(0));
}

// The edge pass inks the silhouette and leaves the inside alone; the outline puts a pale ring outside it.
TEST_F(RenderTest, EdgePassDarkensTheSilhouetteAndOutlineRingsIt) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 4;
    camera.backgroundColor = {0.8f, 0.8f, 0.8f, 1};
    auto& box = Place(MeshBuilder::Cube(2), Material::Create("Unlit", {0.9f, 0.9f, 0.9f, 1}));
    const int row = Display::PixelHeight() / 2;
    auto scan = [&] {
        Frame();
        std::vector<int> luma;
        for (int x = 0; x < _width; ++x) luma.push_back(At(x, row).Luma());
        return luma;
    };
    const auto plain = scan();
    camera.edgePass = true;
    const auto inked = scan();
    // The box's left edge in screen pixels.
    const int edge = int(std::lround(camera.WorldToScreenPoint({-1, 0, 0}).x));
    int darkest = 255;
    for (int x = edge - 2; x <= edge + 2; ++x) darkest = std::min(darkest, inked[size_t(x)] - plain[size_t(x)]);
    EXPECT_LT(darkest, -40) << "no ink at the silhouette";
    EXPECT_EQ(inked[size_t(_width / 2)], plain[size_t(_width / 2)]) << "ink inside a flat face";
    EXPECT_EQ(inked[2], plain[2]) << "ink on the empty background";

    camera.edgePass = false;
    camera.backgroundColor = kClear;
    auto& outline = box.node().Add<MeshOutline>();
    outline.color = {1, 0, 0, 1};
    outline.inkWidth = 0;
    outline.width = 5;
    Frame();
    EXPECT_TRUE(Near(At(edge - 2, row), {255, 0, 0}, 8)) << "the outline sits just outside";
    EXPECT_TRUE(Near(Centre(), {230, 230, 230}, 3)) << "the outline never covers the object";
    EXPECT_TRUE(Near(At(2, row), ToRgb(kClear), 1));
    outline.SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(At(edge - 2, row), ToRgb(kClear), 1)) << "a disabled outline is gone";
}

// A tilted white square on black: drawn one sample a pixel, its slanted sides step between the two colours; the
// smoothing pass (or multisampling) puts shades between them there, and leaves the inside and the background exact.
TEST_F(RenderTest, SmoothEdgesShadeTheSteppedSilhouetteOnly) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 4;
    camera.backgroundColor = {0, 0, 0, 1};
    auto& square = Place(MeshBuilder::Cube(3), Material::Create("Unlit", {1, 1, 1, 1}));
    square.node().SetEuler({0, 0, 20});
    const auto inBetween = [&] {
        Frame();
        int count = 0;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
                if (const int l = At(x, y).Luma(); l > 20 && l < 235) ++count;
        return count;
    };
    struct Case {
        bool msaa, smooth;
        bool shaded;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        Renderer::Settings().msaa = c.msaa;
        Renderer::Settings().smoothEdges = c.smooth;
        const int shades = inBetween();
        // The square's outline is about 4 x 70 pixels long.
        if (c.shaded)
            EXPECT_GT(shades, 120) << "msaa " << c.msaa << ", smooth " << c.smooth;
        else
            EXPECT_EQ(shades, 0) << "msaa " << c.msaa << ", smooth " << c.smooth;
        EXPECT_TRUE(Near(Centre(), {255, 255, 255}, 0));
        EXPECT_TRUE(Near(At(1, 1), {0, 0, 0}, 0));
        EXPECT_TRUE(Near(At(_width - 2, _height - 2), {0, 0, 0}, 0));
    }
}

// A cube casts its shadow on a wall behind it, slanting right; the shadow map draws its casters as one batch, which
// must follow the cube when it moves away and comes back.
TEST_F(RenderTest, ShadowFollowsItsCasterWhenItMoves) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 4;
    Light& light = *Light::Active();
    light.node().SetRotation(Math::LookRotation(glm::normalize(Vec3(0.5f, 0, 1))));
    light.shadows = true;
    light.shadowStrength = 1;
    auto& wall = Place(MeshBuilder::Cube(1), Material::Create("Lit", {0.9f, 0.9f, 0.9f, 1}), {0, 0, 3});
    wall.node().SetLocalScale({20, 20, 0.2f});
    auto& cube = Place(MeshBuilder::Cube(1), Material::Create("Unlit", {1, 0, 0, 1}));
    const Vec3 inShadow = camera.WorldToScreenPoint({-0.5f, 0, 2.9f});
    const auto wallThere = [&] {
        Frame();
        return At(int(inShadow.x), _height - 1 - int(inShadow.y)).Luma();
    };
    cube.node().SetLocalPosition({-2, 0, 0});
    const int shaded = wallThere();
    cube.node().SetLocalPosition({-2, 5, 0});
    const int lit = wallThere();
    EXPECT_GT(lit - shaded, 60) << "the shadow stays where the cube was";
    cube.node().SetLocalPosition({-2, 0, 0});
    EXPECT_EQ(wallThere(), shaded) << "the shadow does not come back with the cube";
}

// Cameras that share a viewport under a strip of the screen, over a sky that fills it all: the edge pass of each
// reads only inside the viewport, so the strip's edge is not taken for an object's.
TEST_F(RenderTest, EdgePassKeepsToItsCamerasViewport) {
    Camera& sky = MakeCamera();
    sky.clearMode = Camera::ClearMode::Backdrop;
    sky.cullingMask = 0;
    sky.depth = -1;
    for (int depth : {0, 1}) {
        Camera& camera = MakeCamera();
        camera.orthographic = true;
        camera.clearMode = Camera::ClearMode::Depth;
        camera.viewport = {0, 0, 1, 0.5f};
        camera.edgePass = true;
        camera.depth = float(depth);
    }
    Frame();
    Frame();
    const int top = _height - _height / 2;  // the viewport's first row, counted from the top of the screen
    for (int x : {4, _width / 2, _width - 5})
        EXPECT_LT(std::abs(At(x, top).Luma() - At(x, top + 2).Luma()), 6) << "ink along the viewport's top at " << x;
}

// With no camera the screen is the game's backdrop: indigo at the top, darker at the bottom. It fills the frame after
// a resize too, though the off-screen surface keeps the size it was opened with.
TEST_F(RenderTest, NoCameraShowsTheBackdropGradient) {
    int order = 0, first = 0, second = 0;
    Renderer::AddOverlay("first", [&] { first = ++order; });
    Renderer::AddOverlay("second", [&] { second = ++order; });
    for (glm::ivec2 size : {glm::ivec2(96, 160), glm::ivec2(80, 200)}) {
        Display::Resize(size.x, size.y);
        Frame();
        ASSERT_EQ(_height, size.y);
        EXPECT_TRUE(Near(At(_width / 2, 0), {0x4B, 0x3C, 0xC4}, 3)) << size.y;
        EXPECT_TRUE(Near(At(_width - 1, 0), {0x4B, 0x3C, 0xC4}, 3)) << size.y;
        EXPECT_TRUE(Near(At(_width / 2, _height - 1), {0x24, 0x1A, 0x6B}, 3)) << size.y;
        const Rgb middle = Centre();
        EXPECT_GT(middle.b, 0x6B);
        EXPECT_LT(middle.b, 0xC4);
    }
    EXPECT_EQ(first, 3);  // two frames, the overlays in the order added
    EXPECT_EQ(second, 4);
}

// Triangles face the way their normals point: every face of the primitives is seen from outside.
TEST_F(RenderTest, PrimitivesFaceOutwardsAndFitTheirSize) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vec3 size;
    } cases[] = {
        {"cube", MeshBuilder::Cube(2), Vec3(2)},
        {"rounded box", MeshBuilder::RoundedBox({3, 1, 2}, 0.3f, 4), {3, 1, 2}},
        {"sharp rounded box", MeshBuilder::RoundedBox({1, 1, 1}, 0, 4), {1, 1, 1}},
        {"cylinder", MeshBuilder::Cylinder(0.5f, 2, 16), {1, 2, 1}},
        {"sphere", MeshBuilder::Sphere(1, 8, 16), {2, 2, 2}},
    };
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        EXPECT_LT(glm::distance(m.Bounds().Size(), c.size), 1e-4f) << c.name;
        for (size_t t = 0; t < m.Indices().size(); t += 3) {
            const Vec3 a = m.Positions()[m.Indices()[t]], b = m.Positions()[m.Indices()[t + 1]],
                       d = m.Positions()[m.Indices()[t + 2]];
            const Vec3 face = glm::cross(b - a, d - a);
            if (glm::length(face) < 1e-7f) continue;  // a sliver at a pole
            const Vec3 normal =
                m.Normals()[m.Indices()[t]] + m.Normals()[m.Indices()[t + 1]] + m.Normals()[m.Indices()[t + 2]];
            ASSERT_GT(glm::dot(face, normal), 0) << c.name << " triangle " << t / 3;
            ASSERT_GT(glm::dot(face, (a + b + d) / 3.f), 0) << c.name << " triangle " << t / 3 << " faces inwards";
        }
    }
    // A mirroring transform in Combine keeps the faces outwards.
    auto mirrored =
        Mesh::Combine(std::vector<Mesh::CombineInstance>{{MeshBuilder::Cube(1), glm::scale(Mat4(1), Vec3(-1, 1, 1))}});
    const auto& p = mirrored->Positions();
    const auto& i = mirrored->Indices();
    EXPECT_GT(glm::dot(glm::cross(p[i[1]] - p[i[0]], p[i[2]] - p[i[0]]), p[i[0]]), 0);
}

// Particles: a burst makes its count at once, lifetimes end them, one cycle without a loop ends the playing, and a
// stopped system makes no more.
TEST(ParticleSystemTest, BurstsLiveTheirLifetimeAndStopEndsEmission) {
    auto& fx = SceneManager::CreateNode("Sparks").Add<ParticleSystem>();
    fx.main.loop = false;
    fx.main.duration = 1;
    fx.main.startLifetime = {0.9f, 1.f};
    fx.main.startColor = ColorRange::RandomBetweenTwoColors({1, 0, 0, 1}, {0.8f, 0, 0, 1});
    fx.emission.rateOverTime = 0;
    fx.emission.bursts = {{0, 12}, {0.6f, 5}};
    EXPECT_TRUE(fx.IsPlaying());  // plays on awake
    fx.Simulate(0.1f);
    EXPECT_EQ(fx.ParticleCount(), 12);
    fx.Simulate(0.55f);
    EXPECT_EQ(fx.ParticleCount(), 12 + 5);
    fx.Simulate(0.5f);
    EXPECT_EQ(fx.ParticleCount(), 5);
    EXPECT_FALSE(fx.IsPlaying());  // one cycle, no loop
    fx.Simulate(1);
    EXPECT_FALSE(fx.IsAlive());

    fx.main.loop = true;
    fx.emission.rateOverTime = 20;
    fx.emission.bursts.clear();
    fx.Play();
    fx.Simulate(0.5f);
    EXPECT_EQ(fx.ParticleCount(), 10);
    fx.Stop();
    fx.Simulate(0.1f);
    EXPECT_LE(fx.ParticleCount(), 10);
    fx.Clear();
    EXPECT_EQ(fx.ParticleCount(), 0);
    Engine::Reset();
}

// A scene that looks like the game's board: the picture is saved for a person to judge. The frame's draw calls and
// triangles are what the scene holds, and the first and second frames draw the same.
TEST(RenderShowcaseTest, SavesTheShowcaseScreenshot) {
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
    Renderer::Install();
    showcase::BuildBoard();
    const auto place = showcase::Place;

    auto gate = Material::Create("Lit", {0.3f, 0.85f, 0.38f, 1});
    gate->SetColor("_EmissionColor", {0.08f, 0.12f, 0.05f, 1});
    place(MeshBuilder::RoundedBox({3.6f, 0.5f, 0.5f}, 0.2f, 4), gate, {3, 0, 8.45f});

    // Blocks: a rounded slab with a raised face on each cell, one mesh.
    auto blockMesh = [](int w, int h) {
        MeshBuilder b;
        b.AddRoundedBox(Vec3(0), {2.f * float(w) - 0.14f, 0.7f, 2.f * float(h) - 0.14f}, 0.32f, 4);
        for (int x = 0; x < w; ++x)
            for (int z = 0; z < h; ++z)
                b.AddRoundedBox({-float(w - 1) + 2.f * float(x), 0.38f, -float(h - 1) + 2.f * float(z)},
                                {1.45f, 0.16f, 1.45f}, 0.14f, 2);
        return b.Build("Block");
    };
    struct Block {
        Vec4 color;
        glm::ivec2 cell, size;
        bool held;
    };
    const Block blocks[] = {
        {{0.2f, 0.36f, 0.95f, 1}, {0, 7}, {2, 1}, false},  {{0.99f, 0.75f, 0.16f, 1}, {4, 6}, {2, 2}, false},
        {{0.62f, 0.38f, 0.93f, 1}, {2, 4}, {1, 2}, false}, {{0.98f, 0.47f, 0.16f, 1}, {0, 3}, {2, 1}, false},
        {{0.24f, 0.8f, 0.33f, 1}, {3, 3}, {2, 1}, true},   {{0.93f, 0.2f, 0.25f, 1}, {1, 0}, {1, 2}, false},
        {{0.3f, 0.75f, 0.95f, 1}, {5, 0}, {1, 2}, false},
    };
    for (const Block& b : blocks) {
        const Vec3 centre(float(-5 + 2 * b.cell.x + (b.size.x - 1)), 0.45f, float(-7 + 2 * b.cell.y + (b.size.y - 1)));
        Node& node = place(blockMesh(b.size.x, b.size.y), Material::Create("Lit", b.color), centre);
        if (b.held) {  // lifted under the finger, outlined
            node.SetLocalPosition(centre + Vec3(0.2f, 0.5f, 0.15f));
            node.Add<MeshOutline>();
        }
    }
    // Chips of a block that is being ground away.
    Node& chips = SceneManager::CreateNode("Chips");
    chips.SetLocalPosition({-3, 0.8f, -6});
    auto& fx = chips.Add<ParticleSystem>();
    fx.main.startColor = ColorRange::RandomBetweenTwoColors({0.93f, 0.2f, 0.25f, 1}, {0.74f, 0.16f, 0.2f, 1});
    fx.main.startSpeed = {3, 6};
    fx.main.startSize = {0.25f, 0.45f};
    fx.main.startRotation = {0, 90};
    fx.main.gravityModifier = 1;
    fx.main.startLifetime = {0.8f, 1.2f};
    fx.shape.angle = 35;
    fx.emission.rateOverTime = 0;
    fx.emission.bursts = {{0, 30}};
    fx.material = std::make_shared<Material>("Particle");
    fx.material->blend = Material::Blend::Alpha;
    fx.material->depthWrite = false;
    fx.material->SetInt("_Shape", 2);
    fx.Simulate(0.01f);  // the burst
    fx.Simulate(0.3f);   // and a moment of flight

    Renderer::Render();
    const auto first = Renderer::Stats();
    Renderer::Render();
    EXPECT_EQ(Renderer::Stats().drawCalls, first.drawCalls);
    EXPECT_EQ(Renderer::Stats().triangles, first.triangles);
    ASSERT_TRUE(Display::SaveScreenshot("/tmp/render-showcase.png", error)) << error;
    std::printf("showcase: %d draw calls, %lld triangles, %.1f ms\n", Renderer::Stats().drawCalls,
                static_cast<long long>(Renderer::Stats().triangles), Renderer::Stats().drawMs);
    Engine::Reset();
    Renderer::Uninstall();
    Display::Close();
}

// 200 rounded boxes at 540x960 with anti-aliasing, shadows and the edge pass: every box is drawn once for the
// camera and once for the shadow map, and the frame time is printed for the record.
TEST(RenderShowcaseTest, TwoHundredRoundedBoxesFrameTime) {
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
    Renderer::Install();
    Node& cameraNode = SceneManager::CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 44, -12});
    cameraNode.LookAt({0, 0, 0});
    auto& camera = cameraNode.Add<Camera>();
    camera.fieldOfView = 55;
    camera.clearMode = Camera::ClearMode::Backdrop;
    camera.edgePass = true;
    SceneManager::CreateNode("Sun").Add<Light>().node().SetRotation(
        Math::LookRotation(glm::normalize(Vec3(0.3f, -0.75f, -0.6f))));
    auto box = MeshBuilder::RoundedBox({1.8f, 0.8f, 1.8f}, 0.3f, 4);
    std::vector<std::shared_ptr<Material>> colors;
    for (int i = 0; i < 8; ++i) colors.push_back(Material::Create("Lit", {0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, 1}));
    for (int i = 0; i < 200; ++i) {
        Node& node = SceneManager::CreateNode("Box");
        node.SetLocalPosition({float(-9 + (i % 10) * 2), 0.4f, float(-19 + (i / 10) * 2)});
        node.Add<MeshFilter>(box);
        node.Add<MeshRenderer>(colors[size_t(i) % colors.size()]);
    }
    for (bool msaa : {true, false}) {
        Renderer::Settings().msaa = msaa;
        Renderer::Render();  // builds what the new settings need
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            Renderer::Render();
            times.push_back(Renderer::Stats().drawMs);
        }
        std::sort(times.begin(), times.end());
        std::printf("200 rounded boxes, %s: median %.1f ms, best %.1f ms\n", msaa ? "4x MSAA" : "smoothing pass",
                    times[times.size() / 2], times.front());
        // The camera draws every box once (it culls none here), the shadow map all of them in one batch, plus the
        // backdrop and the edge pass.
        EXPECT_EQ(Renderer::Stats().drawCalls, 200 + 1 + 2);
        EXPECT_EQ(Renderer::Stats().triangles, 2 * 200 * box->TriangleCount() + 2);
    }
    Engine::Reset();
    Renderer::Uninstall();
    Display::Close();
}

}  // namespace
