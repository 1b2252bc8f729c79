/*
 * Builds a fixed table of pools at start-up and hands each one to ObjectPoolingEverything.
 * OnCreate settles which initializer is the live one, and OnStart then fills the pools once. The
 * registry must already exist by then, because AddToPool drops a pool when there is none.
 */
#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/ParticleSystem.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Screws/FakeScrew.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"
#include "Scripts/UI/Route/Popups/TaskItemUI.h"

namespace {
Handle<ObjectPoolingEverythingInitializer> instance;
}

ObjectPoolingEverythingInitializer* ObjectPoolingEverythingInitializer::Instance() { return instance.Get(); }

void ObjectPoolingEverythingInitializer::OnCreate() {
    if (instance && instance.Get() != this) {
        // Set before the node is destroyed, so that OnStart makes no pools should it still run on
        // this duplicate.
        _isInitialized = true;
        Destroy(node());
        return;
    }
    instance = this;
}

void ObjectPoolingEverythingInitializer::OnDestroy() {
    // Only the live initializer clears the handle; a duplicate leaves it alone.
    if (instance.Get() == this) instance = nullptr;
}

void ObjectPoolingEverythingInitializer::OnStart() {
    if (!_isInitialized) InitPool();
    _isInitialized = true;
}

// Neither reads nor sets _isInitialized, so a direct call makes every instance again and replaces
// the pools under the same keys.
void ObjectPoolingEverythingInitializer::InitPool() {
    using C = GameConstants;
    // The type is the component looked up in each new instance, and GetFromPool must ask for a
    // type it can be cast to, or it gives null. The number is a hard limit: with all 5 boxes
    // active, a sixth take hands out one that is already in use.
    RegisterPool<ScrewBox>(C::SCREW_BOX, screwBox, 5);
    RegisterPool<ScrewBoxSlot>(C::SCREW_PORT_SLOT, screwPortPrefab, 3);
    RegisterPool<FakeScrew>(C::FAKE_SCREW, fakeScrewPrefab, 3);
    RegisterPool<BoosterHammer>(C::HAMMER, hammerPrefab, 3);
    RegisterPool<BoosterVacumn>(C::VACUMN, vacumnPrefab, 3);
    RegisterPool<AudioSource>(C::LOOSEN_SCREW_SOUND, loosenScrewSoundPrefab, 3);
    RegisterPool<AudioSource>(C::TIGHTEN_SCREW_SOUND, tightenScrewSoundPrefab, 3);
    RegisterPool<AudioSource>(C::LOOSEN_SCREW_FAIL_SOUND, loosenScrewFailSoundPrefab, 3);
    RegisterPool<AudioSource>(C::SCREW_BOX_DONE_SOUND, screwBoxDoneSoundPrefab, 3);
    RegisterPool<AudioSource>(C::BREAK_OBJECT_SOUND, breakObjectSoundPrefab, 3);
    RegisterPool<AudioSource>(C::WIN_SOUND, winSoundPrefab, 3);
    RegisterPool<AudioSource>(C::LOSE_SOUND, loseSoundPrefab, 3);
    RegisterPool<AudioSource>(C::CLICK_SOUND, clickSoundPrefab, 2);
    RegisterPool<AudioSource>(C::CLOSE_POPUP_SOUND, closePopupSoundPrefab, 2);
    RegisterPool<AudioSource>(C::UNLOCK_ADS_SCREW_BOX_SOUND, unlockAdsScrewBoxSoundPrefab, 3);
    RegisterPool<AudioSource>(C::CLEAR_SCREW_PORTS_SOUND, clearScrewPortsSoundPrefab, 3);
    RegisterPool<TaskItemUI>(C::TASK_ITEM_UI, taskItemUIPrefab, 5);
    RegisterPool<ParticleSystem>(C::DESTROY_OBJECT_PART_FX, destroyObjectPartFxPrefab, 5);
}
