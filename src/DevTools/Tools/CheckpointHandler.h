#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

namespace Kestrun::Tools {

class Checkpoint;

/// A chain of trigger zones, one active at a time: the tagged object reaching the active one moves the chain on.
class CheckpointHandler : public Component {
public:
    std::string tagToCompare = "Player";
    std::string checkpointPrefix = "Checkpoint: ";
    /// In chain order; at least one.
    std::vector<Checkpoint*> checkpoints;

    /// The tag of the object that passes the checkpoints.
    const std::string& CompareTag() const { return tagToCompare; }
    /// Moves on to the next checkpoint, activating it, if there is one.
    void ProcessNextCheckpoint();
    /// Rebuilds the chain from the direct children that carry a checkpoint, in child order, and names each child
    /// after its place: the prefix and its sibling index + 1.
    void LoadCheckpoints();
    int CurrentCheckpoint() const { return _currentCheckPoint; }

protected:
    void OnValidate() override;
    void OnEnable() override;

private:
    int _currentCheckPoint = 0;
};

/// One zone of a checkpoint chain: the tagged object entering its trigger closes it and opens the next.
class Checkpoint : public Component {
protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Handle<CheckpointHandler> _checkpointHandler;
};

}  // namespace Kestrun::Tools
