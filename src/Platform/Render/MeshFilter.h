#pragma once

#include <memory>

#include "Platform/Render/Mesh.h"
#include "Platform/Scene/Component.h"

/// Holds the mesh that the node's MeshRenderer draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> shared) : mesh(std::move(shared)) {}

    std::shared_ptr<Mesh> mesh;
};
