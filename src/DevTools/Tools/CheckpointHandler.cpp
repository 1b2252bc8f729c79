/*
 * Drives a chain of trigger zones by switching their nodes on and off. Enabling the handler hides
 * the later zones and shows the first; a zone entered by an object with the matching tag hides
 * itself and calls back into the handler, which shows the next.
 */
#include "DevTools/Tools/CheckpointHandler.h"

#include "DevTools/Tools/ObjectTag.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

void CheckpointHandler::OnValidate() {
    // A chain laid out in a template needs no list of its own: the children are the chain.
    if (checkpoints.empty()) LoadCheckpoints();
}

void CheckpointHandler::OnEnable() {
    if (checkpoints.empty()) {
        Log::Error("The checkpoint chain \"{}\" has no checkpoints", node().Name());
        return;
    }
    for (size_t i = 1; i < checkpoints.size(); ++i) checkpoints[i]->node().SetActive(false);
    _currentCheckPoint = 0;
    checkpoints[0]->node().SetActive(true);
}

void CheckpointHandler::ProcessNextCheckpoint() {
    ++_currentCheckPoint;
    // After the last zone the index equals the list size and nothing is shown: three zones give 0,
    // 1, 2, then 3.
    if (_currentCheckPoint < int(checkpoints.size())) checkpoints[_currentCheckPoint]->node().SetActive(true);
}

void CheckpointHandler::LoadCheckpoints() {
    checkpoints.clear();
    for (const auto& child : node().Children()) {
        auto* checkpoint = child->Get<Checkpoint>();
        if (!checkpoint) continue;
        checkpoints.push_back(checkpoint);
        // The number counts siblings without a checkpoint too: zones at sibling indices 0 and 2
        // are numbered 1 and 3.
        child->SetName(checkpointPrefix + std::to_string(child->SiblingIndex() + 1));
    }
}

void Checkpoint::OnStart() { _checkpointHandler = node().GetInParent<CheckpointHandler>(); }

void Checkpoint::OnTriggerEnter(Collider& other) {
    CheckpointHandler* handler = _checkpointHandler.Get();
    if (!handler || TagOf(other.node()) != handler->CompareTag()) return;
    node().SetActive(false);
    handler->ProcessNextCheckpoint();
}

}  // namespace Kestrun::Tools
