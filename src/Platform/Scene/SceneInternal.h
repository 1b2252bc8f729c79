#pragma once

// State shared by Node.cpp and Scene.cpp; nothing outside the scene module includes it.

#include <map>
#include <vector>

#include "Platform/Scene/Scene.h"

namespace scene_internal {

struct PendingLoad {
    std::string name;
    LoadMode mode;
    AsyncOperation operation;
    bool unload = false;
};

struct SceneLoadedListener {
    const Tracked* owner;
    std::weak_ptr<void> token;
    std::function<void(Scene&, LoadMode)> call;
};

struct World {
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> survivors;
    Scene* active = nullptr;
    std::vector<PendingLoad> pending;
    std::vector<SceneLoadedListener> sceneLoaded;

    int buildDepth = 0;
    std::vector<Handle<Component>> built;      // added inside a builder: validated and woken when it ends
    std::vector<Handle<Component>> toStart;    // enabled, not yet started
    std::vector<Component*> updating;          // enabled components; null slots are compacted after the frame
    std::vector<Handle<Node>> destroyedNodes;  // queued by Destroy
    std::vector<Handle<Component>> destroyedComponents;
    int nodeCount = 0;
};

World& GetWorld();

}  // namespace scene_internal
