/*
 * Lends out hammer and magnet models through static calls that reach one registered instance, so
 * callers need no reference to it. Each pool is made at the first spawn, Despawn queues a delayed
 * return, and a level start cancels the queued returns and resets both pools.
 */
#include "Scripts/CoreGameplay/Input/CustomPooling.h"

#include "Kit/ResourcePool/Pool.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {
// A pool keeps at most this many idle models.
constexpr int kPoolSize = 2;

Handle<CustomPooling>& Registered() {
    static Handle<CustomPooling> instance;
    return instance;
}

template <class T>
T* Spawn(std::unique_ptr<Pool<T>>& pool, Node& owner, const Template& build, const char* name) {
    // An unset template gives nullptr and makes no pool, so callers have to check the result.
    if (!build) return nullptr;
    if (!pool) pool = std::make_unique<Pool<T>>(&owner, name, build, 0, kPoolSize);
    T& model = pool->Get();
    model.node().SetActive(true);
    return &model;
}
}  // namespace

// Defined here because destroying the pool pointers needs the full Pool type, which the header
// only declares.
CustomPooling::CustomPooling() = default;
CustomPooling::~CustomPooling() = default;

CustomPooling* CustomPooling::Instance() { return Registered().Get(); }

void CustomPooling::OnCreate() {
    // A second spawner leaves before it subscribes or registers.
    if (Registered() && Registered().Get() != this) return Destroy(node());
    Registered() = this;
    LevelLoader::startLevelEvent += {this, &CustomPooling::TakeAllBack};
}

void CustomPooling::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &CustomPooling::TakeAllBack};
    // A duplicate that removes itself must not clear the first one's registration.
    if (Registered().Get() == this) Registered() = nullptr;
}

void CustomPooling::TakeAllBack() {
    // The pending returns go too: a model taken back now must not be added to its pool a second time.
    Tween::Kill(*this);
    if (_hammers) _hammers->Reset();
    if (_vacumns) _vacumns->Reset();
}

BoosterHammer* CustomPooling::SpawnHammer() {
    CustomPooling* pooling = Instance();
    return pooling ? Spawn(pooling->_hammers, pooling->node(), pooling->hammerPrefab, "Hammers") : nullptr;
}

BoosterVacumn* CustomPooling::SpawnVacumn() {
    CustomPooling* pooling = Instance();
    return pooling ? Spawn(pooling->_vacumns, pooling->node(), pooling->vacumnPrefab, "Magnets") : nullptr;
}

void CustomPooling::Despawn(Component& model) {
    CustomPooling* pooling = Instance();
    if (!pooling) return;
    // The wait belongs to the spawner, so TakeAllBack can cancel it; the model is held by a handle
    // because it may be gone by then.
    Tween::DelayedCall(*pooling, kDespawnDelay, [pooling, back = Handle<Component>(model)] {
        if (!back) return;
        if (auto* hammer = dynamic_cast<BoosterHammer*>(back.Get()); hammer && pooling->_hammers)
            pooling->_hammers->Add(*hammer);
        if (auto* vacumn = dynamic_cast<BoosterVacumn*>(back.Get()); vacumn && pooling->_vacumns)
            pooling->_vacumns->Add(*vacumn);
    });
}
