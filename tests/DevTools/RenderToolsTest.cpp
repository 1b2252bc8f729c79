/*
 * Checks the components that change what is drawn: quality by memory, scrolling textures, random
 * skins, labels that face the camera and screen markers for targets. The fixture adds a main
 * camera to the loaded scene, and the components find it without being handed one. Tests set up
 * nodes and fields first and then step frames, as the components do their work during a frame.
 * Materials and textures are compared by pointer, which tells a shared one from a copy.
 */
#include "DevTools/Tools/AutoQualitySetting.h"
#include "DevTools/Tools/CanvasExtensions.h"
#include "DevTools/Tools/LookAtCamera.h"
#include "DevTools/Tools/RandomLooks.h"
#include "DevTools/Tools/UIIndicatorPosition.h"
#include "DevTools/Tools/UVScroller.h"
#include "DevToolsFixture.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"

namespace {

using namespace Kestrun::Tools;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f)
        << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

class RenderToolsTest : public DevToolsTest {
protected:
    // The camera is made after the base SetUp, since that loads the scene it has to live in.
    void SetUp() override {
        DevToolsTest::SetUp();
        camera = &SceneManager::CreateNode("camera").Add<Camera>();
        camera->isMain = true;
    }
    Camera* camera = nullptr;
};

// Choose works from two numbers alone, so this test needs neither scene nor fixture.
TEST(AutoQualitySettingTest, QualityFollowsTheDevicesMemory) {
    using Quality = AutoQualitySetting::Quality;
    struct Case {
        int system, graphics;
        Quality expected;
    };
    // The rows sit at and right beside each bound, so a change from "less" to "less or equal"
    // shows up. The first two fields are filled only in the last row, which takes more than 3200
    // of system and more than 900 of graphics memory.
    const std::vector<Case> cases = {
        {1499, 2000, {std::nullopt, std::nullopt, 2}}, {1500, 2000, {std::nullopt, std::nullopt, 0}},
        {1501, 2000, {std::nullopt, std::nullopt, 1}}, {2499, 2000, {std::nullopt, std::nullopt, 1}},
        {2500, 2000, {std::nullopt, std::nullopt, 0}}, {3200, 2000, {std::nullopt, std::nullopt, 0}},
        {3201, 900, {std::nullopt, std::nullopt, 0}},  {3201, 901, {1, 2, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoQualitySetting::Choose(c.system, c.graphics), c.expected) << c.system << " " << c.graphics;
}

TEST_F(RenderToolsTest, UVScrollerSlidesItsOwnMaterialsTextureByTheFractionOfTime) {
    auto shared = Material::Create("Unlit");
    // x and y hold the texture's scale, z and w its offset; scrolling may change the offset only.
    shared->SetVector("_MainTex_ST", {2, 3, 0, 0});
    Node& belt = SceneManager::CreateNode("belt");
    auto& renderer = belt.Add<MeshRenderer>(shared);
    auto& scroller = belt.Add<UVScroller>();
    scroller.scrollSpeed = 0.75f;
    scroller.u = true;
    Run(2);
    const Vec4 scaleOffset = renderer.OwnMaterial().GetVector("_MainTex_ST");
    EXPECT_EQ(Vec2(scaleOffset), Vec2(2, 3));
    // The offset is time times speed with whole turns dropped: at 2 s it would be 1.5, kept as
    // 0.5.
    EXPECT_NEAR(scaleOffset.z, std::fmod(float(Time::Now()) * 0.75f, 1.f), 1e-4f);
    EXPECT_EQ(scaleOffset.w, 0);
    // The scroller writes to the renderer's own copy, so others that use the shared material stay
    // still.
    EXPECT_EQ(shared->GetVector("_MainTex_ST"), Vec4(2, 3, 0, 0));
}

TEST_F(RenderToolsTest, RandomLooksPickOneOfTheirSet) {
    auto shared = Material::Create("Lit");
    const std::vector<uint8_t> pixel{255, 255, 255, 255};
    // Both textures have the same pixel, but they are separate objects and the check compares
    // pointers.
    std::vector<std::shared_ptr<Texture>> textures{Texture::FromPixels(1, 1, pixel), Texture::FromPixels(1, 1, pixel)};
    std::vector<std::shared_ptr<Material>> skins{Material::Create("Lit"), Material::Create("Unlit")};

    Node& body = SceneManager::CreateNode("body");
    auto& bodyRenderer = body.Add<MeshRenderer>(shared);
    body.Add<RandomMatColor>().bodyColors = textures;
    Node& npc = SceneManager::CreateNode("npc");
    auto& npcRenderer = npc.Add<MeshRenderer>(shared);
    auto& byMaterial = npc.Add<RandomNpc>();
    byMaterial.skinType = RandomNpc::SkinType::Mat;
    byMaterial.npcSkinsMat = skins;
    byMaterial.rend = &npcRenderer;
    Node& crowd = SceneManager::CreateNode("crowd");
    // Keeps the default skin type, which shows one of the child nodes instead of swapping a
    // material.
    auto& byMesh = crowd.Add<RandomNpc>();
    for (int i = 0; i < 3; ++i) byMesh.npcSkin.emplace_back(crowd.AddChild("skin"));
    // The fields above must be filled by now, because the components make their pick in this
    // frame.
    Frames(1);

    const auto texture = bodyRenderer.OwnMaterial().GetTexture("_MainTex");
    EXPECT_TRUE(texture == textures[0] || texture == textures[1]);
    EXPECT_NE(bodyRenderer.SharedMaterial(), shared);  // its own copy, not the shared one
    EXPECT_TRUE(npcRenderer.SharedMaterial() == skins[0] || npcRenderer.SharedMaterial() == skins[1]);
    int shown = 0;
    for (const auto& skin : byMesh.npcSkin) shown += skin->ActiveSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(RenderToolsTest, LookAtCameraFacesTheCameraLevelAndRidesAboveItsParent) {
    camera->node().SetPosition({0, 10, -10});
    Node& carrier = SceneManager::CreateNode("carrier");
    carrier.SetPosition({0, 0, 5});
    Node& tag = carrier.AddChild("tag");
    auto& look = tag.Add<LookAtCamera>();
    look.detachOnStart = true;
    look.alignUp = true;
    look.height = 2;
    // Without smoothing the tag reaches its final place and heading in one frame, so exact values
    // can be checked.
    look.useSmothRotation = false;
    Frames(1);
    EXPECT_EQ(tag.Parent(), nullptr);
    // The tag has left the carrier's children but still remembers it, and so can go on following
    // it.
    EXPECT_EQ(look.parent.Get(), &carrier);
    carrier.SetPosition({5, 0, 0});
    Frames(1);
    ExpectNear(tag.Position(), {5, 2, 0}, "above the carrier");
    // From (5, 2, 0) to the camera at (0, 10, -10) is (-5, 8, -10); keeping level drops the 8.
    ExpectNear(tag.Forward(), glm::normalize(Vec3(-5, 0, -10)), "level, towards the camera");
}

TEST_F(RenderToolsTest, TheIndicatorFollowsATargetAheadAndStaysInsideItsContainer) {
    camera->node().SetPosition({0, 0, -10});
    Node& canvasNode = SceneManager::CreateNode("canvas");
    auto& canvas = canvasNode.Add<Canvas>();
    // No frame has run since the canvas was added, so it is refreshed before its size is read.
    canvas.Refresh();
    const Vec2 size = canvas.Size();
    ASSERT_GT(size.x, 0);
    EXPECT_EQ(CanvasExtensions::WorldToCanvas(canvas, {0, 0, 0}), Vec2(0));  // straight ahead: the centre

    UIRect& container = UIRect::Create(canvasNode, "container");
    // The container fills the canvas, so its edges lie half the canvas size from the centre.
    container.Stretch();
    UIRect& marker = UIRect::Create(container.node(), "marker");
    marker.SetSizeDelta({40, 40});
    Node& target = SceneManager::CreateNode("target");
    auto& indicator = marker.node().Add<UIIndicatorPosition>();
    indicator.referencePosition = &target;
    Frames(1);
    EXPECT_LT(glm::length(marker.AnchoredPosition()), 1e-3f);

    target.SetPosition({2, 1, 0});
    Frames(1);
    const Vec2 ahead = marker.AnchoredPosition();
    EXPECT_GT(ahead.x, 0);
    EXPECT_GT(ahead.y, 0);
    // Inside the container the marker sits exactly on the target's projection.
    EXPECT_LT(glm::length(ahead - CanvasExtensions::WorldToCanvas(canvas, {2, 1, 0})), 1e-3f);

    // Far to the right and a little behind: the marker keeps to the container's right edge, whole.
    target.SetPosition({100, 0, -12});
    Frames(1);
    const Vec2 aside = marker.AnchoredPosition();
    // The margin is the marker's full 40, not half of it: a canvas 1000 wide would put the marker
    // at 460.
    EXPECT_NEAR(aside.x, size.x / 2 - 40, 1e-3f);  // at the right edge
    EXPECT_LE(std::abs(aside.y), size.y / 2 - 40 + 1e-3f);
}

}  // namespace
