/*
 * Checks how pooled components move between idle and active: a pool builds instances from a
 * template, hands them out inactive, and takes them back under its container node up to a cap. The
 * manager tests go through static calls that find a pool by key. Destroyed nodes are checked after
 * an engine step, and through handles, because a raw pointer to them could no longer be read.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "Kit/ResourcePool/Pool.h"
#include "Kit/ResourcePool/PoolManager.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"

namespace {

// Counts OnCreate calls across all coins; SetUp zeroes it so tests do not see each other's coins.
int woken = 0;

struct Coin : Component {
    void OnCreate() override { ++woken; }
};
struct Spark : Component {};

Template CoinTemplate() {
    return [](Node& root) { root.Add<Coin>(); };
}

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        woken = 0;
        SceneManager::Register("Menu", [](Scene&) {});
        SceneManager::Load("Menu");
        Engine::Step(1 / 60.0);
        parent = &SceneManager::CreateNode("Pools");
    }
    void TearDown() override { Engine::Reset(); }

    Node* parent = nullptr;
};

TEST_F(PoolTest, HandsOutAnyNumberAndKeepsOnlyTheCapOfIdleOnes) {
    // Five instances are built ahead and at most ten may idle. Taking 12 uses those five and
    // builds seven more, so the cap does not limit what can be out at once.
    Pool<Coin> pool(parent, "Coin", CoinTemplate(), 5, 10);
    EXPECT_EQ(pool.IdleCount(), 5);
    EXPECT_EQ(pool.Container()->Name(), "Coin");
    EXPECT_EQ(pool.Container()->Parent(), parent);

    std::vector<Coin*> out;
    for (int i = 0; i < 12; ++i) out.push_back(&pool.Get());
    EXPECT_EQ(std::set<Coin*>(out.begin(), out.end()).size(), 12u);
    EXPECT_EQ(pool.ActiveCount(), 12);
    EXPECT_EQ(pool.IdleCount(), 0);

    // A handle turns false once its object is gone, which lets the test ask about coins that the
    // pool destroys.
    std::vector<Handle<Coin>> handles(out.begin(), out.end());
    for (Coin* coin : out) pool.Add(*coin);
    EXPECT_EQ(pool.IdleCount(), 10);
    EXPECT_EQ(pool.ActiveCount(), 0);
    Engine::Step(1 / 60.0);
    // The two that went first are the oldest idle ones, and they go.
    EXPECT_FALSE(handles[0]);
    EXPECT_FALSE(handles[1]);
    for (size_t i = 2; i < handles.size(); ++i) EXPECT_TRUE(handles[i]) << i;
}

TEST_F(PoolTest, AnInstanceWaitsInactiveUnderTheContainerUntilItsTakerWakesIt) {
    Pool<Coin> pool(parent, "Coin", CoinTemplate(), 1, 10);
    Coin& coin = pool.Get();
    EXPECT_FALSE(coin.node().ActiveSelf());
    EXPECT_EQ(coin.node().Parent(), pool.Container());
    // The node has never been active, so OnCreate has not run; it runs at the first activation
    // below.
    EXPECT_EQ(woken, 0);
    coin.node().SetParent(parent);
    coin.node().SetActive(true);
    EXPECT_EQ(woken, 1);

    pool.Add(coin);
    EXPECT_FALSE(coin.node().ActiveSelf());
    EXPECT_EQ(coin.node().Parent(), pool.Container());
    EXPECT_EQ(&pool.Get(), &coin);  // reused, not built again
    EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(PoolTest, AnExhaustedPoolBuildsExactlyOneMore) {
    Pool<Coin> pool(parent, "Coin", CoinTemplate(), 0, 10);
    // Counted after the pool exists, so its container is already included and the difference is
    // the new instance alone.
    const int nodes = SceneManager::NodeCount();
    pool.Get();
    EXPECT_EQ(SceneManager::NodeCount(), nodes + 1);
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_EQ(pool.ActiveCount(), 1);
}

TEST_F(PoolTest, ResetRemoveLastAndDestroyTakeInstancesBack) {
    Pool<Coin> pool(parent, "Coin", CoinTemplate(), 0, 2);
    Coin& first = pool.Get();
    Coin& second = pool.Get();
    Coin& third = pool.Get();
    for (Coin* coin : {&first, &second, &third}) coin->node().SetActive(true);

    // Takes back the instance handed out last, so the third coin becomes the oldest idle one.
    pool.RemoveLast();
    EXPECT_FALSE(third.node().ActiveSelf());
    EXPECT_EQ(pool.ActiveCount(), 2);

    pool.Reset();
    EXPECT_EQ(pool.ActiveCount(), 0);
    // Reset adds the first and second to the idle third, which makes three against a cap of 2. The
    // third goes, so only the other two are read below.
    EXPECT_EQ(pool.IdleCount(), 2);  // three came back, the oldest idle one went
    EXPECT_FALSE(first.node().ActiveSelf() || second.node().ActiveSelf());

    Handle<Node> container = pool.Container();
    pool.Destroy();
    Engine::Step(1 / 60.0);
    EXPECT_FALSE(container);
    EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(PoolTest, TheManagerKeepsOnePoolPerKeyOfOneComponentType) {
    using Key = PoolManager::Pool;
    // The manager and its container must be in place before the static calls below, which hang new
    // pools under that container.
    SceneManager::Instantiate([this](Node& root) { root.Add<PoolManager>()._PoolContainer = parent; });

    Coin& coin = PoolManager::GetFromPool<Coin>(Key::None, "Coin", CoinTemplate());
    EXPECT_EQ(coin.node().Parent()->Parent(), parent);
    // The key already belongs to a pool of coins, so asking it for another component type throws
    // instead of returning a wrong one.
    EXPECT_THROW(PoolManager::GetFromPool<Spark>(Key::None, "Spark", nullptr), std::logic_error);

    PoolManager::AddToPool(Key::None, coin);
    EXPECT_FALSE(coin.node().ActiveSelf());
    EXPECT_EQ(&PoolManager::GetFromPool<Coin>(Key::None, "Coin", CoinTemplate()), &coin);
    PoolManager::ResetPool(Key::None);

    Handle<Coin> pooled = &coin;
    // Destroying the pool also frees its key, which is why the same key can serve Spark below.
    PoolManager::DestroyPool(Key::None);
    Engine::Step(1 / 60.0);
    EXPECT_FALSE(pooled);

    // A pool made by taking something back builds bare instances of the component.
    auto& spark = SceneManager::CreateNode("Spark").Add<Spark>();
    PoolManager::AddToPool(Key::None, spark);
    EXPECT_EQ(&PoolManager::GetFromPool<Spark>(Key::None, "", nullptr), &spark);
    // The first spark is still out, so this call has to build one, and it can do so with a null
    // template.
    EXPECT_NE(&PoolManager::GetFromPool<Spark>(Key::None, "", nullptr), &spark);
}

}  // namespace
