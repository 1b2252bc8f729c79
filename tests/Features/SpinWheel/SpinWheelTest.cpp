// The spin wheel: weighted picks, the stop inside the picked piece, one spin at a time, and the popup paying the
// piece it stops on exactly once, even when the app is left while the wheel turns.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Features/SpinWheel/PickerWheel.h"
#include "Features/SpinWheel/SpinWheelLayout.h"
#include "Features/SpinWheel/SpinWheelView.h"
#include "Features/ViewsFixture.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Assets.h"
#include "Platform/UI/Button.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

WheelPiece Piece(RewardType type, int amount, float chance) {
    WheelPiece piece;
    piece.Icon = "coin";
    piece.rewardType = type;
    piece.Amount = amount;
    piece.Chance = chance;
    return piece;
}

std::vector<WheelPiece> Chances(std::vector<float> chances) {
    std::vector<WheelPiece> pieces;
    for (float chance : chances) pieces.push_back(Piece(RewardType::Coins, 10, chance));
    return pieces;
}

/// Where a piece stands under the pointer, in degrees from it: the disc's turn plus the piece's own place.
float OffPointer(const PickerWheel& wheel, int index) {
    const float at = std::fmod(wheel.DiscAngle() - float(wheel.pieceAngle * index), 360.f);
    return at > 180 ? at - 360 : (at < -180 ? at + 360 : at);
}

class PickerWheelTest : public EconomyFixture {
protected:
    PickerWheel& MakeWheel(std::vector<WheelPiece> pieces) {
        // Filled in as its template is built, so that it wakes with its pieces.
        Node& node = SceneManager::Instantiate(
            [&](Node& root) {
                auto& wheel = root.Add<PickerWheel>();
                wheel.wheelPieces = std::move(pieces);
                wheel.wheelCircle = root.AddChild("Disc");
            },
            nullptr, "Wheel");
        StepFrames(1);
        return *node.Get<PickerWheel>();
    }
};

// Picks follow the weights: 100, 100 and 200 come about a quarter, a quarter and a half of the time; a piece of
// weight 0 never comes while another can, and with every weight 0 the wheel stops on the first piece.
TEST_F(PickerWheelTest, PicksFollowTheWeights) {
    struct Case {
        std::vector<float> chances;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {{100, 100, 200}, {0.25, 0.25, 0.5}},
        {{0, 100, 0, 300}, {0, 0.25, 0, 0.75}},
        {{0, 0}, {1, 0}},
    };
    constexpr int kSpins = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.chances, " ")));
        PickerWheel& wheel = MakeWheel(Chances(c.chances));
        std::vector<int> won(c.chances.size(), 0);
        for (int i = 0; i < kSpins; ++i) ++won[wheel.GetRandomPieceIndex()];
        for (size_t i = 0; i < won.size(); ++i) {
            EXPECT_NEAR(double(won[i]) / kSpins, c.shares[i], 0.03) << "piece " << i;
            if (c.shares[i] == 0 && c.chances.size() > 2) {
                EXPECT_EQ(won[i], 0);
            }
        }
    }
}

// The pieces' angles are whole degrees, and a stop angle lies inside its piece, three quarters of the way out
// from the centre line at most: with 8 pieces, piece 2 stops between -106.875 and -73.125 degrees.
TEST_F(PickerWheelTest, StopsLieInsideThePiece) {
    PickerWheel& seven = MakeWheel(Chances(std::vector<float>(7, 100)));
    EXPECT_EQ(seven.pieceAngle, 51);
    PickerWheel& wheel = MakeWheel(Chances(std::vector<float>(8, 100)));
    EXPECT_EQ(wheel.pieceAngle, 45);
    EXPECT_FLOAT_EQ(wheel.halfPieceAngleWithPaddings, 16.875f);
    float low = 0, high = -360;
    for (int i = 0; i < 2000; ++i) {
        const float s = wheel.StopAngle(2);
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_GE(low, -106.875f);
    EXPECT_LE(high, -73.125f);
    EXPECT_LT(low, -104.f);  // the whole span is used
    EXPECT_GT(high, -76.f);
}

// A piece's size shrinks from the largest for two pieces to the smallest for twelve.
TEST_F(PickerWheelTest, PieceSizeFollowsTheCount) {
    const struct {
        int count;
        Vec2 size;
    } cases[] = {{2, {144, 213}}, {12, {81, 146}}, {7, {112.5f, 179.5f}}};
    for (const auto& c : cases) {
        PickerWheel& wheel = MakeWheel(Chances(std::vector<float>(c.count, 100)));
        EXPECT_NEAR(wheel.PieceSize().x, c.size.x, 1e-3) << c.count;
        EXPECT_NEAR(wheel.PieceSize().y, c.size.y, 1e-3) << c.count;
    }
}

// Each spin stops with the piece it hands to the end action under the pointer, after turning for its length; a
// spin asked for while one runs starts nothing.
TEST_F(PickerWheelTest, TheWheelStopsOnThePieceItPays) {
    PickerWheel& wheel = MakeWheel(Chances({100, 50, 100, 20, 100, 100, 80, 100}));
    int starts = 0, ends = 0;
    Tracked listener;
    EventManager::OnWheelSpin += {&listener, "start", [&] { ++starts; }};
    EventManager::OnWheelSpinEnd += {&listener, "end", [&] { ++ends; }};
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        std::vector<int> paid;
        wheel.SetEndAction([&](const WheelPiece& piece) { paid.push_back(piece.Index); });
        wheel.Spin();
        EXPECT_TRUE(wheel.IsSpinning());
        RunFor(4);
        wheel.Spin();
        RunFor(4.1);
        EXPECT_FALSE(wheel.IsSpinning());
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0], wheel.PickedIndex());
        EXPECT_LE(std::abs(OffPointer(wheel, paid[0])), wheel.halfPieceAngleWithPaddings + 0.01f);
        EXPECT_EQ(starts, spin + 1);
        EXPECT_EQ(ends, spin + 1);
    }
}

// The wheel's own source takes the tick clip, volume and pitch when it wakes, and a spin sounds it.
TEST_F(PickerWheelTest, TheTickPlaysOnTheWheelsOwnSource) {
    SoundsController::SetSoundSfxState(true);
    const ClipRef click = AudioClip::FromSamples("tick", std::vector<float>(44100, 0.25f), 1, 44100);
    Node& node = SceneManager::Instantiate(
        [&](Node& root) {
            auto& source = root.Add<AudioSource>();
            source.playOnAwake = false;
            auto& wheel = root.Add<PickerWheel>();
            wheel.wheelPieces = Chances({1, 1, 1, 1});
            wheel.wheelCircle = root.AddChild("Disc");
            wheel.audioSource = &source;
            wheel.tickAudioClip = click;
        },
        nullptr, "Wheel");
    StepFrames(1);
    auto& wheel = *node.Get<PickerWheel>();
    auto& source = *node.Get<AudioSource>();
    EXPECT_EQ(source.clip, click);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.f);
    EXPECT_FALSE(source.IsPlaying());
    wheel.Spin();
    bool ticked = false;
    for (int step = 0; step < 40 && !ticked; ++step) {
        RunFor(0.1);
        ticked = source.IsPlaying();
    }
    EXPECT_TRUE(ticked);
}

class SpinWheelViewTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterSpinWheelView();
        EventManager::OnAssetEarn +=
            {&listener, "earn", [this](GameEnum::AssetType type, int n, std::string source, std::string item) {
                 heard.push_back(fmt::format("earn {} {} {} {}", EnumName(type), n, source, item));
             }};
        EventManager::OnPurchasedInfiniteLives += {&listener, "lives", [this](float seconds) {
                                                       heard.push_back(fmt::format("lives {}", seconds));
                                                       return 0;
                                                   }};
    }
    /// The popup over a wheel of these pieces alone.
    SpinWheelView& OpenWith(std::vector<WheelPiece> pieces) {
        DataAssets::Get<WheelPieces>(WheelPieces::kResource).pieces = std::move(pieces);
        return Open<SpinWheelView>(Views::SpinWheel);
    }
    static float SavedCoins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }
    static int SavedBoosters(int index) {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.boosterQuantities[index];
    }

    Tracked listener;
    std::vector<std::string> heard;
};

// Pressing the free spin again while the wheel turns starts nothing, and the piece is paid once, when it stops.
TEST_F(SpinWheelViewTest, AFreeSpinPaysItsPieceOnce) {
    auto& view = OpenWith({Piece(RewardType::Coins, 40, 100), Piece(RewardType::Coins, 40, 100)});
    auto& refs = *view.Get<SpinWheelViewRefs>();
    const float coins = SavedCoins();
    refs.btnSpin->Click();
    refs.btnSpin->Click();
    view.FreeSpin();  // past the button, straight at the handler
    EXPECT_FALSE(refs.btnSpin->Interactable());
    RunFor(7.9);
    EXPECT_TRUE(heard.empty());
    RunFor(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"earn Coins 40 Spin_Wheel Rewarded"}));
    EXPECT_TRUE(refs.btnSpin->Interactable());
    RunFor(1.3);
    EXPECT_FLOAT_EQ(SavedCoins(), coins + 40);
    EXPECT_FALSE(GlobalPrefs::SpinWheelUsed()) << "only an advert spin clears the home screen's mark";
    RunFor(5);
    EXPECT_FLOAT_EQ(SavedCoins(), coins + 40);
}

// The app left while the wheel turns pays the piece it will stop on at once; the stop then pays nothing more.
TEST_F(SpinWheelViewTest, LeavingDuringASpinKeepsThePiece) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        EventManager::DoFireHideAllViewsEvent();
        auto& view = OpenWith({Piece(RewardType::Hammer, 2, 100), Piece(RewardType::Hammer, 2, 100)});
        const int hammers = SavedBoosters(1);
        heard.clear();
        view.FreeSpin();
        RunFor(3);
        if (quit) {
            Engine::Quit();
        } else {
            Engine::SetPaused(true);
            Engine::SetPaused(false);
        }
        EXPECT_EQ(SavedBoosters(1), hammers + 2);
        RunFor(6);
        EXPECT_EQ(SavedBoosters(1), hammers + 2);
        EXPECT_EQ(heard, (std::vector<std::string>{"earn Hammer 2 Spin_Wheel Rewarded"}));
        if (!quit) {  // quitting ends the view
            EXPECT_TRUE(view.Get<SpinWheelViewRefs>()->btnSpin->Interactable());
        }
    }
}

// Each spin pays the piece it stops on, by its kind: coins after their fly-in, boosters at once with their full
// amount, minutes of unlimited lives at once.
TEST_F(SpinWheelViewTest, EachSpinPaysThePieceItStopsOn) {
    const std::vector<WheelPiece> pieces{Piece(RewardType::Lives, 30, 100), Piece(RewardType::Magnet, 3, 100),
                                         Piece(RewardType::Freeze, 1, 100), Piece(RewardType::Coins, 75, 100)};
    const std::vector<std::vector<std::string>> pays{{"lives 1800", "earn Lives 30 Spin_Wheel Rewarded"},
                                                     {"earn Magnet 3 Spin_Wheel Rewarded"},
                                                     {"earn TimeFreeze 1 Spin_Wheel Rewarded"},
                                                     {"earn Coins 75 Spin_Wheel Rewarded"}};
    auto& view = OpenWith(pieces);
    PickerWheel& wheel = *view.Get<SpinWheelViewRefs>()->pickerWheel;
    std::vector<int> won(pieces.size(), 0);
    for (int spin = 0; spin < 16; ++spin) {
        SCOPED_TRACE(spin);
        heard.clear();
        const float coins = SavedCoins();
        const int magnets = SavedBoosters(2), freezes = SavedBoosters(0);
        view.FreeSpin();
        RunFor(8.1);
        const int picked = wheel.PickedIndex();
        ++won[picked];
        EXPECT_LE(std::abs(OffPointer(wheel, picked)), wheel.halfPieceAngleWithPaddings + 0.01f);
        EXPECT_EQ(heard, pays[picked]);
        RunFor(1.3);
        EXPECT_FLOAT_EQ(SavedCoins(), coins + (picked == 3 ? 75 : 0));
        EXPECT_EQ(SavedBoosters(2), magnets + (picked == 1 ? 3 : 0));
        EXPECT_EQ(SavedBoosters(0), freezes + (picked == 2 ? 1 : 0));
    }
    for (int count : won) EXPECT_GT(count, 0);
}

// The shipped wheel loads without a fault; a wheel of one piece, or of a kind it cannot pay, is refused by field.
TEST(WheelPiecesTest, TheWheelIsChecked) {
    Assets::SetRoots(Assets::DefaultRoot(""));
    WheelPieces shipped;
    EXPECT_TRUE(DataAssets::Read(WheelPieces::kResource, shipped));

    DataDocument document =
        DataDocument::Parse(R"({"pieces": [{"Icon": "coin", "Amount": 5}]})", "Data/SpinWheelPieces.json");
    WheelPieces broken;
    broken.pieces = {Piece(RewardType::Chest, 1, 100)};
    broken.CheckLoaded(document.Root());
    const auto& faults = document.Faults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("pieces: the wheel holds 2 to 12 pieces, not 1"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("pieces[0].rewardType"), std::string::npos) << faults[1];
}

}  // namespace
