/*
 * Puts blocks with obstacles on a test board, then drives them as play would: by invoking static
 * events, by calling methods such as Unlock, Use or Move, and by letting simulated time pass. The
 * checks read counts, label texts and node activity on both sides of a delay, so they pin when a
 * change happens as well as that it happens. The events are shared by all listeners, so one Invoke
 * reaches every block a test has made so far. Handlers that capture a test's own data are
 * therefore removed again before that data goes.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/SpecialElements/BlockRope.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Key.h"
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Scissors.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"
#include "Scripts/CoreGameplay/SpecialElements/WoodenBlock.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"

namespace {

using namespace board;

class SpecialElementsTest : public BoardFixture {
protected:
    // Runs setUp inside the make callback, after the component is added and before the frames
    // below, so counts and child handles are in place when the block first runs. The cast at the
    // end relies on Block returning the very component the callback made.
    template <class Kind>
    static Kind& Make(std::function<void(Kind&, Node&)> setUp = {}) {
        BaseBlock& block = Block({.make = [&](Node& node) -> BaseBlock& {
            Kind& kind = node.Add<Kind>();
            if (setUp) setUp(kind, node);
            return kind;
        }});
        Frames();
        return static_cast<Kind&>(block);
    }
    static WorldText& Label(Node& parent, const char* name) { return parent.AddChild(name).Add<WorldText>(); }
    // A label that is not set reads as an empty text, so a lost label shows up as a failed
    // comparison instead of a crash.
    static std::string Text(const Handle<WorldText>& label) { return label ? label->GetText() : ""; }
};

// A frozen block counts every completed block and every block the rocket destroys; a wooden one only the completed
// ones, and one made with no count stays covered.
TEST_F(SpecialElementsTest, FrozenAndWoodenBlocksCountWhatTheyShould) {
    // No count is given here, so the 3 checked below is the component's own default.
    FreezeBlock& frozen = Make<FreezeBlock>([](FreezeBlock& b, Node& n) {
        b.remainingBlockToMeltText = &Label(n, "count");
        b.ice = &n.AddChild("ice");
        b.breakIceFx = &n.AddChild("fx").Add<ParticleSystem>();
        // With playOnAwake left on, the IsPlaying check below could pass without any ice being
        // broken.
        b.breakIceFx->main.playOnAwake = false;
    });
    WoodenBlock& wooden = Make<WoodenBlock>([](WoodenBlock& b, Node&) { b.remainingBlockToMelt = 2; });
    WoodenBlock& nailed = Make<WoodenBlock>();
    EXPECT_EQ(Text(frozen.remainingBlockToMeltText), "3") << "3 when made";
    EXPECT_FALSE(frozen.Get<MeshRenderer>()->Enabled()) << "its own mesh is hidden in the ice";

    // One completion steps both counting blocks: frozen goes from 3 to 2 and wooden from 2 to 1.
    BaseBlock::blockCompletedEvent.Invoke();
    EXPECT_EQ(Text(frozen.remainingBlockToMeltText), "2");
    EXPECT_TRUE(frozen.breakIceFx->IsPlaying()) << "every step breaks some ice";
    // The block hit is neither of the two being counted, so frozen going from 2 to 1 shows that it
    // listens to hits on others. Wooden stays at the 1 it had.
    EventManager::OnBlockDestoyByProjectile.Invoke(&nailed);
    EXPECT_EQ(frozen.RemainingBlocksToMelt(), 1) << "a rocket hit on any block melts it";
    EXPECT_EQ(wooden.RemainingBlocksToMelt(), 1) << "a wooden block does not count rocket hits";
    EXPECT_TRUE(frozen.IsFreeze());

    // Both counts stand at 1, so this completion opens both blocks in the same step.
    BaseBlock::blockCompletedEvent.Invoke();
    EXPECT_FALSE(frozen.IsFreeze());
    EXPECT_FALSE(wooden.IsFreeze());
    EXPECT_TRUE(frozen.Get<MeshRenderer>()->Enabled());
    EXPECT_FALSE(frozen.ice->ActiveSelf());
    EXPECT_FALSE(frozen.remainingBlockToMeltText->node().ActiveSelf());
    // Both blocks are already open; a further event must not push the count to -1.
    BaseBlock::blockCompletedEvent.Invoke();
    EXPECT_EQ(frozen.RemainingBlocksToMelt(), 0) << "nothing below 0";
    EXPECT_TRUE(nailed.IsFreeze()) << "made with no count, it stays boarded up";
}

// A held-back block pulses instead of moving, once per 0.3 s however many finger updates come, and a release leaves
// it where it is.
TEST_F(SpecialElementsTest, AHeldBackBlockPulsesAndStaysPut) {
    LockedBlock& locked = Make<LockedBlock>([](LockedBlock& b, Node&) { b.remainingKeyToUnlock = 1; });
    const Vec3 scale = locked.node().LocalScale();
    locked.Move(Vec2(5, 0));
    // Halfway through the 0.3 s pulse, where the scale peaks at 1.1 times the original.
    Seconds(0.15);
    EXPECT_NEAR(locked.node().LocalScale().x, scale.x * 1.1f, 1e-3f);
    locked.Move(Vec2(5, 0));  // while it pulses: no second pulse on top
    // Now 0.35 s after the first Move, so the first pulse is over. A second one started at 0.15 s
    // would run until 0.45 s and the scale would still be off.
    Seconds(0.2);
    EXPECT_NEAR(locked.node().LocalScale().x, scale.x, 1e-4f);
    locked.Stop();
    // Time for any snap or slide to begin after the release; none may, and the body stays
    // kinematic.
    Seconds(0.3);
    EXPECT_FALSE(locked.blockProperty.IsMoving());
    EXPECT_FALSE(locked.IsSnapping());
    EXPECT_TRUE(locked.BlockRigidbody()->isKinematic);
}

// Every key reaches every lock still locked: counted when its flight lands, and a lock opens at the step that
// reaches exactly 0; a key that finds no lock shut is hidden at once.
TEST_F(SpecialElementsTest, KeysCountAtEveryLockAndOpenAtExactlyZero) {
    // The two locks need different numbers of keys, so a single landing can open one and leave the
    // other shut.
    LockedBlock& two = Make<LockedBlock>([](LockedBlock& b, Node& n) {
        b.remainingKeyToUnlock = 2;
        b.remainingKeyToUnlockText = &Label(n, "count");
    });
    LockedBlock& one = Make<LockedBlock>([](LockedBlock& b, Node&) { b.remainingKeyToUnlock = 1; });
    auto key = [] { return &SceneManager::CreateNode("key").Add<Key>(); };
    Key* first = key();
    Frames();
    first->Unlock();
    // The flight lands between 0.85 s and 0.95 s; the two waits check the count on either side of
    // that.
    Seconds(0.85);
    EXPECT_EQ(two.RemainingKeys(), 2) << "counted only when the flight lands";
    Seconds(0.1);
    // The one key stepped both locks: this one from 2 to 1, the other from 1 to 0.
    EXPECT_EQ(Text(two.remainingKeyToUnlockText), "1");
    EXPECT_FALSE(one.IsLocked());
    EXPECT_TRUE(two.IsLocked());
    EXPECT_FALSE(first->node().ActiveSelf());

    // Two keys in flight at once both count: the one lock left goes to 0 and on below it.
    Key* second = key();
    Key* third = key();
    Frames();
    // Both keys set off while the lock still needs 1, so each is registered for it. The landings
    // take it from 1 to 0, which opens it, and then to -1, which must not shut it again.
    second->Unlock();
    third->Unlock();
    // Hiding the node does not cancel the key: it still counts when its time is up, as the -1
    // below shows.
    EXPECT_FALSE(second->node().ActiveSelf()) << "the open lock hides the key at once";
    Seconds(1);
    EXPECT_EQ(two.RemainingKeys(), -1);
    EXPECT_FALSE(two.IsLocked());

    // Without a key, for the boosters: a step, and open at 0.
    LockedBlock& hammered = Make<LockedBlock>([](LockedBlock& b, Node&) { b.remainingKeyToUnlock = 2; });
    // This step needs no flight, so the state can be checked without letting time pass.
    hammered.UnlockWithoutAKey();
    EXPECT_TRUE(hammered.IsLocked());
    hammered.UnlockWithoutAKey();
    EXPECT_FALSE(hammered.IsLocked());
}

// A leaving carrier lets its keys go, moved off the block when there is a lock to fly to.
TEST_F(SpecialElementsTest, ACarrierLetsGoOfEveryKey) {
    // Five keys are needed and only two exist, so this lock stays shut and the keys have somewhere
    // to fly.
    Make<LockedBlock>([](LockedBlock& b, Node&) { b.remainingKeyToUnlock = 5; });
    int announced = 0;
    // The handler holds a reference to the local counter, so it has to come off the static event
    // before the test returns.
    Key::unlockWithKeyEvent += {this, "count", [&](Key*) { ++announced; }};
    BaseBlock& carrier = Block({.extra = [](Node& n) {
        n.AddChild("key 0").Add<Key>();
        n.AddChild("key 1").Add<Key>();
    }});
    Frames();
    // Read before the keys are let go, so the comparison below does not depend on what happens to
    // the carrier.
    Node* parent = carrier.node().Parent();
    carrier.UnlockKey();
    EXPECT_EQ(announced, 2);
    int moved = 0;
    // A key still hanging under the carrier is not among the scene's roots, so only keys that were
    // moved out to the carrier's own level are counted.
    for (const auto& root : SceneManager::Active()->Roots())
        if (root->Get<Key>() && root->Parent() == parent) ++moved;
    EXPECT_EQ(moved, 2) << "both keys left the block";
    Key::unlockWithKeyEvent -= HandlerKey(this, "count");
}

// Scissors cut ropes of their colour only: single-use ones the first uncut one, others every uncut one; a rope cut
// already hides them, and the boosters cut a rope's count even when the first rope is cut already.
TEST_F(SpecialElementsTest, ScissorsCutRopesOfTheirColour) {
    // ropesLeft is what remains of three ropes coloured green, pink, green: blue scissors match
    // none and leave 3, single-use green ones cut one and leave 2, reusable green ones cut both
    // greens and leave 1.
    struct Case {
        const char* name;
        Faction scissors;
        bool singleUse;
        int ropesLeft;
    };
    for (const Case c : {Case{"other colour", Faction::Blue, false, 3}, Case{"single use", Faction::Green, true, 2},
                         Case{"reusable", Faction::Green, false, 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<BlockRope*> ropes;
        TiedBlock& tied = Make<TiedBlock>([&](TiedBlock& b, Node& n) {
            b.remainingRope = 3;
            Node& holder = n.AddChild("ropes");
            // The pink rope sits between the greens, so reusable scissors have to pass over it to
            // reach the last one.
            for (Faction f : {Faction::Green, Faction::Pink, Faction::Green}) {
                ropes.push_back(&holder.AddChild("rope").Add<BlockRope>());
                ropes.back()->faction = f;
            }
        });
        Scissors& scissors = SceneManager::CreateNode("scissors").Add<Scissors>();
        scissors.faction = c.scissors;
        scissors.isSingleUse = c.singleUse;
        Frames();
        scissors.Use();
        // The count must still be untouched at 0.9 s and changed by 1.6 s, which leaves room for
        // the flight and the snip between the two checks.
        Seconds(0.9);
        EXPECT_EQ(tied.RemainingRopes(), 3) << "cut only after the flight and the snip";
        Seconds(0.7);
        EXPECT_EQ(tied.RemainingRopes(), c.ropesLeft);
        EXPECT_EQ(ropes[0]->isCut, c.scissors == Faction::Green);
        EXPECT_FALSE(ropes[1]->isCut) << "the pink rope is never cut";
        // Scissors and blocks go before the next case, whose scissors would otherwise find ropes
        // left over from this one. The pointers in ropes are not used after this.
        Destroy(scissors.node());
        ClearPieces();
    }

    TiedBlock& tied = Make<TiedBlock>([](TiedBlock& b, Node& n) {
        b.remainingRope = 2;
        b.remainingRopeText = &Label(n, "count");
        // This rope is marked cut while the count stays at 2, so the flags and the count disagree
        // on purpose.
        n.AddChild("rope").Add<BlockRope>().isCut = true;
        n.AddChild("rope").Add<BlockRope>();
    });
    // The two ropes were added last, so the second to last child is the one already marked as cut.
    BlockRope* first = tied.node().Child(tied.node().ChildCount() - 2).Get<BlockRope>();
    first->CutWithoutScissor();
    EXPECT_EQ(tied.RemainingRopes(), 1) << "counted although that rope was cut";
    EXPECT_EQ(Text(tied.remainingRopeText), "1");
    // Whichever rope this finds, the count goes from 1 to 0, and it is the count that unties the
    // block.
    tied.node().GetInChildren<BlockRope>()->CutWithoutScissor();
    EXPECT_FALSE(tied.IsTied());
    Seconds(0.75);
    for (BlockRope* rope : tied.node().GetAllInChildren<BlockRope>(true)) EXPECT_FALSE(rope->node().ActiveSelf());
}

// Adds a bomb builder and a record of lost levels. A bomb counts only once the level is marked
// dirty, so the tests choose when it starts by setting that flag before or after making it.
class TimingBombTest : public SpecialElementsTest {
protected:
    // Builds the bomb from a template function, with every field set before its first frames, and
    // then starts recording losses.
    TimingBomb& Bomb(int seconds) {
        Node& node = SceneManager::Instantiate(
            [seconds](Node& root) {
                Node& body = root.AddChild("body");
                // Away from the origin, so that a blast left at the default position cannot pass
                // for one at the bomb.
                body.SetPosition({2, 1, 4});
                auto& bomb = root.Add<TimingBomb>();
                bomb.secondsToExplode = seconds;
                bomb.bombParent = &body;
                bomb.explosionPos = &body;
                bomb.timerText = &Label(root, "timer");
                bomb.explosionVfx = [](Node& blast) { blast.Add<ParticleSystem>(); };
            },
            nullptr, "bomb");
        TimingBomb& bomb = *node.Get<TimingBomb>();
        Frames();
        TimingBomb::loseLevelEvent += {this, "lost", [this](FailState why) { lost.push_back(why); }};
        return bomb;
    }
    // The handler captures this fixture and the event outlives it, so it is removed before the
    // base class tears down.
    void TearDown() override {
        TimingBomb::loseLevelEvent -= HandlerKey(this, "lost");
        SpecialElementsTest::TearDown();
    }
    // One entry for each loss event, so its size tells how many times the level was lost.
    std::vector<FailState> lost;
};

TEST_F(TimingBombTest, CountsOnlyWhilePlayedAndLosesTheLevelAfterItsLastSecond) {
    TimingBomb& bomb = Bomb(12);
    Seconds(3);
    EXPECT_EQ(bomb.RemainingSeconds(), 12) << "untouched, it waits";
    EXPECT_EQ(bomb.timerText->GetText(), "12");
    // Touched just after a beat: it counts from the next one, a second at a time.
    GamePersistentVariable::isLevelDirty = true;
    // The first beat after the touch only starts the count. The next ones show 11 and 10, and the
    // fourth shows 9.
    Seconds(1);
    EXPECT_EQ(bomb.timerText->GetText(), "12");
    Seconds(2);
    EXPECT_EQ(bomb.timerText->GetText(), "10");
    EXPECT_EQ(bomb.timerText->node().LocalScale(), Vec3(1)) << "no pulse at 10 and above";
    Seconds(1);
    EXPECT_EQ(bomb.timerText->GetText(), "9");
    Seconds(0.3);
    EXPECT_GT(bomb.timerText->node().LocalScale().x, 1.1f) << "it pulses from 9 on";

    EventManager::DoFirePauseGame();
    // Five seconds would bring 9 down to 4 if the pause did not hold the count.
    Seconds(5);
    EXPECT_EQ(bomb.timerText->GetText(), "9") << "held while a view covers the level";
    EventManager::DoFireResumeGame();
    BoosterUI::freezeTimeEvent.Invoke();
    // The freeze sets in between 0.5 s and 0.8 s after the event, and the bomb keeps counting
    // until then.
    Seconds(0.5);
    EXPECT_FALSE(bomb.isFrozen) << "the freeze starts when the missile arrives";
    Seconds(0.3);
    EXPECT_TRUE(bomb.isFrozen);
    LevelTimeCounter::unfreezeTimeEvent.Invoke();

    // The bomb has now run 0.3 + 0.8 + 8.5 = 9.6 s since it showed 9: enough for the nine steps
    // down to 0 but short of the tenth beat, which explodes it.
    Seconds(8.5);
    EXPECT_EQ(bomb.timerText->GetText(), "0");
    EXPECT_TRUE(bomb.bombParent->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(bomb.bombParent->ActiveSelf()) << "it explodes the second after showing 0";
    EXPECT_TRUE(lost.empty());
    // The loss is announced a while after the explosion, so the list is still empty at the first
    // check and filled at this one.
    Seconds(0.8);
    EXPECT_EQ(lost, std::vector<FailState>{FailState::BombExploded});
}

TEST_F(TimingBombTest, ABombReviveAddsTimeAndOthersLeaveItAlone) {
    // Set before the bomb exists, so it counts from its first beat and its single second, the
    // explosion and the loss all fit into 2.9 s.
    GamePersistentVariable::isLevelDirty = true;
    TimingBomb& bomb = Bomb(1);
    Seconds(2.9);
    ASSERT_EQ(lost.size(), 1u);
    // The explosion went off where the bomb was.
    const ParticleSystem* blast = nullptr;
    // The blast is a scene root of its own; inactive particle systems are passed over.
    for (const auto& root : SceneManager::Active()->Roots())
        if (auto* found = root->Get<ParticleSystem>(); found && root->ActiveInHierarchy()) blast = found;
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->node().Position(), bomb.bombParent->Position());
    // The revive event carries the reason for the loss, and a bomb ignores any reason but its own.
    EventManager::DoFireOnReviveOnBombEvent(FailState::TimeEnded);
    EXPECT_FALSE(bomb.hasRevived) << "only a bomb loss's revive reaches the bombs";
    EventManager::DoFireOnReviveOnBombEvent(FailState::BombExploded);
    EXPECT_TRUE(bomb.bombParent->ActiveSelf());
    // Unlike the first start, no beat is spent waiting: the label already shows one second less
    // than was added.
    EXPECT_EQ(bomb.timerText->GetText(), std::to_string(config.BombTimeAdded - 1)) << "counting again at once";
    // Half a second before the added time is up there is still only the first loss. The next wait
    // ends one second past it, which covers the explosion and the delay before the loss is
    // announced.
    Seconds(float(config.BombTimeAdded) - 0.5f);
    EXPECT_EQ(lost.size(), 1u);
    Seconds(1.5);
    EXPECT_EQ(lost.size(), 2u) << "it goes off again the added time after the revive";
}

}  // namespace
