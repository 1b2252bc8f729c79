#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Material;
class MeshRenderer;
class Node;
class Texture;

namespace Kestrun::Tools {

/// Gives its renderer a texture of a set, chosen at random before the first frame, on a material of its own.
class RandomMatColor : public Component {
public:
    std::vector<std::shared_ptr<Texture>> bodyColors;

protected:
    void OnStart() override;

private:
    Material* _mat = nullptr;
};

/// Picks one look of a set before the first frame: a material for its renderer, or one of several meshes shown.
class RandomNpc : public Component {
public:
    enum class SkinType { Mesh, Mat };

    SkinType skinType = SkinType::Mesh;
    std::vector<Handle<Node>> npcSkin;
    std::vector<std::shared_ptr<Material>> npcSkinsMat;
    Handle<MeshRenderer> rend;

protected:
    void OnStart() override;
};

}  // namespace Kestrun::Tools
