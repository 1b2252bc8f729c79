#pragma once

// The board-like scene that the renderer's showcases stand on: the game's tilted camera, a sun, the pale frame, the
// dark floor and its tiles. The pictures are saved for a person to judge.

#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Scene.h"

namespace showcase {

inline Node& Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
    Node& node = SceneManager::CreateNode("Object");
    node.SetLocalPosition(position);
    node.Add<MeshFilter>(std::move(mesh));
    node.Add<MeshRenderer>(std::move(material));
    return node;
}

/// A 6 x 8 board with its camera and sun; tiles are plain boxes with a border band, the cheap way to draw them.
inline void BuildBoard() {
    Node& cameraNode = SceneManager::CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 29, -17.5f});
    cameraNode.LookAt({0, 0, -1.0f});
    auto& camera = cameraNode.Add<Camera>();
    camera.fieldOfView = 40;
    camera.clearMode = Camera::ClearMode::Backdrop;
    camera.edgePass = true;
    SceneManager::CreateNode("Sun").Add<Light>().node().SetRotation(
        Math::LookRotation(glm::normalize(Vec3(0.3f, -0.75f, -0.6f))));

    auto frame = Material::Create("Lit", {0.84f, 0.82f, 0.96f, 1});
    frame->SetFloat("_Specular", 0.25f);
    Place(MeshBuilder::RoundedBox({13.6f, 1.0f, 17.6f}, 0.5f, 4), frame, {0, -0.6f, 0});
    auto floor = Material::Create("Lit", {0.1f, 0.1f, 0.22f, 1});
    floor->SetFloat("_Specular", 0);
    floor->SetFloat("_Sheen", 0);
    Place(MeshBuilder::Cube(1), floor, {0, -0.09f, 0}).SetLocalScale({12.1f, 0.2f, 16.1f});
    auto tile = Material::Create("Lit", {0.19f, 0.2f, 0.36f, 1});
    tile->SetFloat("_Specular", 0.12f);
    tile->SetFloat("_Sheen", 0.04f);
    tile->SetFloat("_OutlineWidth", 1.2f);
    tile->SetColor("_OutlineColor", {0.25f, 0.27f, 0.45f, 1});
    auto tileMesh = MeshBuilder::Cube(1);
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 8; ++z) {
            Node& t = Place(tileMesh, tile, {float(-5 + x * 2), 0.05f, float(-7 + z * 2)});
            t.SetLocalScale({1.86f, 0.1f, 1.86f});
            t.Get<MeshRenderer>()->castShadows = false;
        }
}

}  // namespace showcase
