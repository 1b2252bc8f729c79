#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

class BlockProjectile;
class BlockTile;
template <class T>
class Pool;

/// The level scene's rocket launcher: it sends a rocket from its source to each picked cell, and chooses the cells of
/// the loadout's rockets, one block each, at random, before the player's first move.
class BlockSplitProjectileController : public Component {
public:
    /// Where loadout rockets start; the last one of a loadout that also brought time starts to the side, away from
    /// the timer's bonus.
    static constexpr Vec3 kLoadoutSource{0, 10, 0};
    static constexpr Vec3 kLoadoutLastSource{0, 10, -16};
    static constexpr Vec3 kLoadoutLastSourceWithTime{7, 10, -16};

    /// The booster's rocket and the loadout's, each carrying a BlockProjectile and facing +z.
    Template projectile;
    Template projectileLoadout;

    BlockSplitProjectileController();
    ~BlockSplitProjectileController() override;

    /// One loadout rocket: its cell, and where it starts.
    struct LoadoutShot {
        Handle<BlockTile> tile;
        Vec3 start{0};
    };
    /// The cells of `amount` loadout rockets among `units`: each a cell of a different block that is no inner block,
    /// in a fresh random order for each rocket; rockets beyond the blocks there are are not fired.
    static std::vector<LoadoutShot> ChooseLoadoutTargets(const std::vector<BlockTile*>& units, int amount,
                                                         bool loadoutRockets, bool loadoutTime);

    void HandleProjectileLaunch(Vec3 source, Vec3 target, bool isLoadout);
    void HandleRocketLaunchPreLevel(int amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Pool<BlockProjectile>> _rockets;
    std::unique_ptr<Pool<BlockProjectile>> _loadoutRockets;
};
