#pragma once

#include <memory>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

class BoosterHammer;
class BoosterVacumn;
template <class T>
class Pool;

/// The level scene's spawner of the hammer and magnet models: the first one in a scene serves, any other removes
/// itself. Models come from pools of their own under it and go back a few seconds after they are handed back, or at
/// once when a level starts, so that an animation cut short by a retry never plays into the next level.
class CustomPooling : public Component {
public:
    /// The time a handed-back model stays out, so that its animation can end.
    static constexpr float kDespawnDelay = 3;

    Template hammerPrefab;
    Template vacumnPrefab;

    CustomPooling();
    ~CustomPooling() override;

    static CustomPooling* Instance();
    /// A hammer model, active, at the pool's place; nullptr without a spawner.
    static BoosterHammer* SpawnHammer();
    static BoosterVacumn* SpawnVacumn();
    /// Takes a model back into its pool kDespawnDelay seconds from now.
    static void Despawn(Component& model);
    /// Takes every model back at once, cutting its animation short: a new level starts with none out.
    void TakeAllBack();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Pool<BoosterHammer>> _hammers;
    std::unique_ptr<Pool<BoosterVacumn>> _vacumns;
};
