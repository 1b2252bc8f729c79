/*
 * Keeps a single bin node alive across scenes and destroys whatever sits under it each time a
 * level starts; a later copy destroys its own node and leaves the first in place.
 */
#include "ScrewPuzzle/Parts/LevelGarbageBin.h"

#include "Platform/Scene/Scene.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {
Handle<LevelGarbageBin> instance;
}

LevelGarbageBin* LevelGarbageBin::Instance() { return instance.Get(); }

Node* LevelGarbageBin::GarbageBin() { return instance ? &instance->node() : nullptr; }

void LevelGarbageBin::OnCreate() {
    LevelLoader::startLevelEvent += {this, &LevelGarbageBin::EmptyGarbageBin};
    if (instance && instance.Get() != this) {
        Destroy(node());
        return;
    }
    instance = this;
    SceneManager::Survive(node());
}

void LevelGarbageBin::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &LevelGarbageBin::EmptyGarbageBin};
    // A duplicate on its way out must not clear the pointer to the surviving bin.
    if (instance.Get() == this) instance = nullptr;
}

void LevelGarbageBin::EmptyGarbageBin() {
    for (const auto& child : node().Children())
        if (!child->IsDestroying()) Destroy(*child);
}
