#pragma once

#include <string_view>

#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

/// Fills the pool registry once per run from its templates. A second initializer, in a scene loaded later,
/// removes itself and registers nothing.
class ObjectPoolingEverythingInitializer : public Component {
public:
    Template screwBox;
    Template screwPortPrefab;
    Template fakeScrewPrefab;
    Template hammerPrefab;
    Template vacumnPrefab;
    Template loosenScrewSoundPrefab;
    Template tightenScrewSoundPrefab;
    Template loosenScrewFailSoundPrefab;
    Template screwBoxDoneSoundPrefab;
    Template breakObjectSoundPrefab;
    Template winSoundPrefab;
    Template loseSoundPrefab;
    Template clickSoundPrefab;
    Template closePopupSoundPrefab;
    Template unlockAdsScrewBoxSoundPrefab;
    Template clearScrewPortsSoundPrefab;
    Template taskItemUIPrefab;
    Template destroyObjectPartFxPrefab;
    // Sounds of a driving game that this kit also served; nothing registers them.
    Template vehicleEngineSoundPrefab;
    Template hitObstacleSoundPrefab;
    Template getInVehicleSoundPrefab;
    Template vehicleMoveOutSoundPrefab;

    static ObjectPoolingEverythingInitializer* Instance();

    template <class T>
    static void RegisterPool(std::string_view key, const Template& prefab, int poolSize) {
        ObjectPool pool;
        pool.Init<T>(prefab, poolSize);
        ObjectPoolingEverything::AddToPool(std::string(key), std::move(pool));
    }
    /// Every pool of the table, in order.
    void InitPool();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool _isInitialized = false;
};
