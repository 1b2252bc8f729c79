/*
 * Raises events through their DoFire functions and checks that the right event hears them with the
 * right payload, and that queries return their handler's answer. Two helpers carry most of the
 * work: Raising subscribes a probe, raises and unsubscribes, and Asking does the same with a
 * handler that answers. Events are shared by the whole process, so a handler left subscribed by
 * one test would answer or be counted in the next; the default and count tests rely on starting
 * without any. The last tests pin which handler's answer wins and how showing and hiding views are
 * told apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "Kit/Events/EventManager.h"
#include "Platform/Core/Log.h"

using namespace Casual::Market;

namespace {

using namespace EventManager;

// Raises through a raiser and tells whether an event heard it, once, with exactly the payload expected:
// `Raising([] { DoFireBuyLivesEvent(4); }).Reaches(OnBuyLivesWithCoins, 4)`.
struct Raising {
    // Type-erased, so lambdas of different types fit one plain struct; a raiser's return value, if
    // it has one, is dropped.
    std::function<void()> raise;

    // Payload is deduced from the expected values and becomes the probe's signature, so they must
    // have the event's own types. That is why callers write `string("T")` and `Vec3(1, 2, 3)`,
    // where a bare literal or a braced list would deduce something else or nothing.
    template <class Hub, class... Payload>
    bool Reaches(Hub& event, Payload... expected) const {
        // Counting the calls catches an event that is raised twice with the right payload, which a
        // plain flag would let through.
        int calls = 0;
        bool same = false;
        Handler<void(Payload...)> probe("probe", [&](const Payload&... got) {
            ++calls;
            // Ties references to both sides and compares them element by element, without copying
            // the payload. With no payload two empty tuples are equal, so the number of calls
            // alone decides.
            same = std::tie(got...) == std::tie(expected...);
        });
        event += probe;
        raise();
        // The probe refers to the locals above, so it has to be gone before this returns. The
        // raiser must therefore call its handlers at once: a call put off until later would not be
        // counted.
        event -= probe;
        return calls == 1 && same;
    }
};

// Asks through a raiser while `answer` is subscribed to the query, and gives what the raiser returned:
// `Asking([] { return DoFireGetTopViewEvent(); }).Of(OnGetTopView, Handler<int()>(...))`.
template <class Ask>
struct Asking {
    // Keeps the lambda's own type, unlike Raising, so that the type of the answer is whatever the
    // raiser returns.
    Ask ask;

    // Signature is taken from the handler passed in, so each caller spells it out, as in
    // `Handler<int()>`; it cannot be deduced from a bare lambda.
    template <class Hub, class Signature>
    auto Of(Hub& event, Handler<Signature> answer) const {
        event += answer;
        // Holds the answer by value, so it remains usable after the handler has been removed.
        auto answered = ask();
        event -= answer;
        return answered;
    }
};

TEST(EventManagerTest, TheCatalogueHoldsEveryEventOnceOfItsKind) {
    const auto catalogue = Catalogue();
    std::set<std::string_view> names;
    int lists = 0, multicasts = 0, fields = 0;
    for (const EventInfo& info : catalogue) {
        // A name used by two events would be kept once, leaving the set smaller than the
        // catalogue.
        names.insert(info.name);
        lists += info.kind == EventKind::List;
        multicasts += info.kind == EventKind::Multicast;
        fields += info.kind == EventKind::Field;
    }
    EXPECT_EQ(catalogue.size(), 167u);
    EXPECT_EQ(names.size(), 167u);
    // The three kinds add up to the whole, 27 + 132 + 8 = 167, so no entry is of another kind.
    // Adding or removing an event means changing the total and the count of its kind together.
    EXPECT_EQ(lists, 27);
    EXPECT_EQ(multicasts, 132);
    EXPECT_EQ(fields, 8);
}

TEST(EventManagerTest, TheCatalogueCountsAnEventsSubscribers) {
    // Builds the catalogue anew for each search and returns a copy of the entry. An unknown name
    // gives an empty entry, so a misspelling shows up only when the test runs.
    const auto find = [](std::string_view name) {
        for (const EventInfo& info : Catalogue())
            if (info.name == name) return info;
        return EventInfo{};
    };
    Handler<void()> hear("hear", [] {});
    OnLevelLoaded += hear;
    OnLevelLoaded += hear;
    OnHideAllViews += hear;
    OnHideAllViews += hear;
    // The same handler was added twice to both events. OnLevelLoaded counts it twice, while
    // OnHideAllViews holds it once; which of the two happens depends on the event.
    EXPECT_EQ(find("OnLevelLoaded").Subscribers(), 2);
    EXPECT_EQ(find("OnHideAllViews").Subscribers(), 1);
    EXPECT_EQ(find("OnHideView").Subscribers(), 0);
}

TEST(EventManagerTest, RaisersReachTheirEventWithTheirPayload) {
    // The ints only lend distinct addresses to the pointers below. The probes compare those
    // pointers and do not follow them; following one would be undefined, since no such object
    // lives there.
    int block = 0, tile = 0, node = 0, sprite = 0;
    auto* aBlock = reinterpret_cast<BaseBlock*>(&block);
    auto* aTile = reinterpret_cast<BlockTile*>(&tile);
    auto* aNode = reinterpret_cast<Node*>(&node);
    auto* anIcon = reinterpret_cast<const Sprite*>(&sprite);
    // Every field has a value other than its zero, so a field lost on the way to the handler makes
    // the comparison fail.
    const DailyReward reward{"hammer", 50, RewardType::Hammer, true};
    const std::vector<SeasonPassRewards> chest{{RewardType::Lives, anIcon, 3, true, {}, 1}};
    using GameEnum::AssetType, GameEnum::BoosterType, GameEnum::GameFaction;
    using std::string;

    // One line per raiser: how it is raised, the event it must reach, and the payload the handlers must see.
    EXPECT_TRUE(Raising{[] { DoFireHideViewEvent(Views::Shop); }}.Reaches(OnHideViewWithId, Views::Shop));
    EXPECT_TRUE(Raising{[] { DoFireShowGameMenuViewEvent(1); }}.Reaches(OnShowGameMenuView, 1));
    EXPECT_TRUE(Raising{[] { DoFireScrollSnapIndex(2); }}.Reaches(OnScrollSnapIndex, 2));
    EXPECT_TRUE(Raising{[] { DoFireUpdateCurrencyEvent(Currency::Lives); }}.Reaches(OnUpdateCurrency, Currency::Lives));
    // Raiser and event do not always share a name: this one reaches OnUpdateNotifDot. The pairs in
    // this list are what ties them together.
    EXPECT_TRUE(Raising{[] { DoFireUpdateFreeCoinNotif(true); }}.Reaches(OnUpdateNotifDot, true));
    EXPECT_TRUE(Raising{[] { DoFireBuyLivesEvent(4); }}.Reaches(OnBuyLivesWithCoins, 4));
    EXPECT_TRUE(Raising{[] { DoFireUpdateMainMenuEvent(); }}.Reaches(OnUpdateMainMenu));
    EXPECT_TRUE(
        Raising{[] { DoFireShowNotification("T", "M"); }}.Reaches(OnShowNotification, string("T"), string("M")));
    EXPECT_TRUE(Raising{[] { DoFireRateApp(); }}.Reaches(OnLaunchRateApp));
    EXPECT_TRUE(Raising{[] { DoFireCollectCoinEvent({1, 2, 3}, 9); }}.Reaches(OnCollectCoinEvent, Vec3(1, 2, 3), 9));
    EXPECT_TRUE(
        Raising{[] { DoFireInAppPurchased(Currency::Coins, 5); }}.Reaches(OnInAppPurchased, Currency::Coins, 5));
    EXPECT_TRUE(Raising{[] { DoFireAssetEarn(AssetType::Hammer, 2, "shop", "pack"); }}.Reaches(
        OnAssetEarn, AssetType::Hammer, 2, string("shop"), string("pack")));
    EXPECT_TRUE(Raising{[] { DoFireBoosterUse(BoosterType::Magnet, "bar"); }}.Reaches(OnBoosterUse, BoosterType::Magnet,
                                                                                      string("bar")));
    EXPECT_TRUE(Raising{[] { DoFireStartLevel(); }}.Reaches(OnLevelStart));
    EXPECT_TRUE(Raising{[] { DoFireUpdateRemainingBlocks(6); }}.Reaches(OnUpdateRemainingBlocks, 6));
    EXPECT_TRUE(Raising{[] { DoFireTimerRedBeep(); }}.Reaches(onTimerRedBeep));
    // Captures by copy, which for a pointer copies the address, so the probe is expected to see
    // the very same one.
    EXPECT_TRUE(Raising{[=] { DoFireBlockSnapped(aNode); }}.Reaches(OnBlockSnapped, aNode));
    EXPECT_TRUE(Raising{[=] { DoFireBlockExitComplete(aBlock); }}.Reaches(OnBlockExitComplete, aBlock));
    EXPECT_TRUE(
        Raising{[] { DoFireBlockDeselected(GameFaction::Cyan); }}.Reaches(OnBlockDeselected, GameFaction::Cyan));
    EXPECT_TRUE(Raising{[=] { DoFireHideBlockTargets(aTile); }}.Reaches(OnBlockTargetsHide, aTile));
    EXPECT_TRUE(Raising{[] {
                    DoFireProjectileLaunch({1, 0, 0}, {0, 0, 4}, true);
                }}.Reaches(OnProjectileLaunch, Vec3(1, 0, 0), Vec3(0, 0, 4), true));
    // The f matters: 12.5 alone would deduce a double and give the probe another signature than
    // the event's.
    EXPECT_TRUE(Raising{[] { DoFireUpdateCoinTextEvent(12.5f); }}.Reaches(OnUpdateCoinTextEvent, 12.5f));
    EXPECT_TRUE(Raising{[] { DoFireOnReviveOnBombEvent(FailState::BombExploded); }}.Reaches(OnReviveOnBombEvent,
                                                                                            FailState::BombExploded));
    EXPECT_TRUE(
        Raising{[] { DoFireGateClosedFail(FailState::GateClosed); }}.Reaches(OnGateClosedFail, FailState::GateClosed));
    EXPECT_TRUE(Raising{[] { DoFireAddTimeToLevel(15.f); }}.Reaches(OnAddTimeToLevel, 15.f));
    // Two raisers with nearly the same name: this one carries nothing and reaches
    // OnDailyQuestRewardClaimed, the next one carries the reward and reaches OnDailyRewardClaim.
    EXPECT_TRUE(Raising{[] { DoFireDailyRewardClaimed(); }}.Reaches(OnDailyQuestRewardClaimed));
    EXPECT_TRUE(Raising{[=] { DoFireDailyRewardClaim(reward); }}.Reaches(OnDailyRewardClaim, reward));
    EXPECT_TRUE(Raising{[=] { DoFireGiveSeasonPassReward(RewardType::Chest, 1, false, anIcon); }}.Reaches(
        OnGiveSeasonPassReward, RewardType::Chest, 1, false, anIcon));
    EXPECT_TRUE(Raising{[=] { DoFireChestRewarded(chest, anIcon); }}.Reaches(OnChestRewarded, chest, anIcon));
    EXPECT_TRUE(Raising{[] { DoFireShowKeyAnimation(); }}.Reaches(ShowKeyAnimation));
    EXPECT_TRUE(Raising{[] { DoFireOnEnableGameSound(false); }}.Reaches(OnEnableGameSound, false));
    EXPECT_TRUE(Raising{[] { DoFireInitAds(true); }}.Reaches(OnInitAds, true));
    EXPECT_TRUE(Raising{[] { DoFireMaxBannerLoaded(); }}.Reaches(onMaxBannerLoaded));
    EXPECT_TRUE(Raising{[] { DoFireDebugLoadLevel(42); }}.Reaches(OnDebugLoadLevel, 42));
    // A bare nullptr would deduce std::nullptr_t, so the expected null is cast to the pointer type
    // that the event carries.
    EXPECT_TRUE(Raising{[=] { DoFireAssignPuzzleTimerUI(aNode, nullptr); }}.Reaches(OnAssignPuzzleTimerUI, aNode,
                                                                                    static_cast<Text*>(nullptr)));
}

TEST(EventManagerTest, QueryRaisersReturnTheirAnswer) {
    using GameEnum::BoosterType;
    // One address serves as both camera and offer, since the checks compare pointers within a
    // query and not between queries.
    int camera = 0;
    auto* aCamera = reinterpret_cast<Camera*>(&camera);
    auto* anOffer = reinterpret_cast<IOffer*>(&camera);
    const std::vector<SeasonPassRewards> tiers{{RewardType::Coins, nullptr, 100, false, {}, 0}};

    // One line per query: how it is asked, the event and a handler that answers, and what the asker must get.
    EXPECT_EQ(Asking{[] { return DoFireGetTopViewEvent(); }}.Of(OnGetTopView, Handler<int()>("q", [] { return 7; })),
              7);
    EXPECT_EQ(Asking{[] { return DoFireGetOpenViewsCountEvent(); }}.Of(OnGetOpenViewsCount,
                                                                       Handler<int()>("q", [] { return 3; })),
              3);
    // The handler says true for Pause alone, so a true answer shows that the view's id reached it.
    EXPECT_TRUE(Asking{[] { return DoFireGetViewActiveStatusEvent(Views::Pause); }}.Of(
        OnGetViewActiveStatus, Handler<bool(Views)>("q", [](Views id) { return id == Views::Pause; })));
    EXPECT_EQ(Asking{[] { return DoFireGetUICameraEvent().Camera; }}.Of(
                  OnGetUICamera, Handler<UICameraModel()>("q", [=] { return UICameraModel(aCamera); })),
              aCamera);
    EXPECT_EQ(Asking{[] { return DoFireGetCurrentOfferModel().Model; }}.Of(
                  OnGetCurrentOfferModel, Handler<OfferModel()>("q", [=] { return OfferModel{anOffer}; })),
              anOffer);
    EXPECT_TRUE(Asking{[] { return DoFireOnLivesUsedEvent(3); }}.Of(
        OnLivesUsed, Handler<bool(int)>("q", [](int lives) { return lives <= 5; })));
    // 60 goes in and 61 comes out, which shows that the argument reached the handler and that its
    // result came back unchanged.
    EXPECT_EQ(Asking{[] { return DoFirePurchasedInfiniteLivesEvent(60.f); }}.Of(
                  OnPurchasedInfiniteLives, Handler<int(float)>("q", [](float t) { return int(t) + 1; })),
              61);
    EXPECT_TRUE(Asking{[] { return DoFireCheckInternetConnectivityEvent(); }}.Of(
        OnCheckInternetConnectivity, Handler<bool()>("q", [] { return true; })));
    EXPECT_FALSE(
        Asking{[] {
            return DoFireAnimateCashEvent({250, 0.5f});
        }}.Of(OnAnimateCash, Handler<AnimateCash>("q", [](const AnimateCashModel& m) { return m.Cash != 250; })));
    EXPECT_EQ(Asking{[] { return DoFireGetLevelRemainingTime(); }}.Of(OnGetLevelRemainingTime,
                                                                      Handler<int()>("q", [] { return 31; })),
              31);
    EXPECT_TRUE(Asking{[] { return DoFireIsLoadoutActive(); }}.Of(OnGetLoadoutStatus,
                                                                  Handler<bool()>("q", [] { return true; })));
    EXPECT_TRUE(Asking{[] { return DoFireIsLoadoutBoosterActive(BoosterType::LoadoutRocket); }}.Of(
        OnGetLoadoutBoosterStatus,
        Handler<bool(BoosterType)>("q", [](BoosterType b) { return b == BoosterType::LoadoutRocket; })));
    EXPECT_EQ(Asking{[] { return DoFireGetTimer(); }}.Of(
                  OnGetTimer, Handler<std::string()>("q", [] { return std::string("3:12"); })),
              "3:12");
    // The raiser returns an optional, and comparing that with a plain vector holds only if there
    // is a value and it is equal. The timer query above works the same way.
    EXPECT_EQ(Asking{[] { return DoFireGetRewardsLift(); }}.Of(
                  OnGetRewardsList, Handler<std::vector<SeasonPassRewards>()>("q", [=] { return tiers; })),
              tiers);
}

TEST(EventManagerTest, QueriesWithNobodyToAnswerGiveTheirDefaults) {
    EXPECT_EQ(DoFireGetTopViewEvent(), 0);  // the id MainMenu, before the view controller subscribes
    EXPECT_EQ(DoFireGetOpenViewsCountEvent(), 0);
    EXPECT_FALSE(DoFireGetViewActiveStatusEvent(Views::Shop));
    EXPECT_EQ(DoFireGetUICameraEvent().Camera, nullptr);
    EXPECT_FALSE(DoFireCheckInternetConnectivityEvent());
    EXPECT_FALSE(DoFireOnLivesUsedEvent(1));
    EXPECT_EQ(DoFirePurchasedInfiniteLivesEvent(60), 0);
    EXPECT_EQ(DoFireGetCurrentOfferModel().Model, nullptr);
    EXPECT_FALSE(DoFireAnimateCashEvent({10, 0}));  // no counter took the credit over: the raiser credits
    // The empty optional tells `nobody answered` apart from an answer that is an empty text or an
    // empty list.
    EXPECT_EQ(DoFireGetDynamicOfferDataEvent(), std::nullopt);
    EXPECT_EQ(DoFireGetTimer(), std::nullopt);
    EXPECT_EQ(DoFireGetRewardsLift(), std::nullopt);
    EXPECT_EQ(DoFireGetGoldRewardsLift(), std::nullopt);
    EXPECT_EQ(DoFireGetCurrentStreakIcon(), nullptr);
    // Checked before the two queries below, because it shows that none of the defaults above was
    // counted as a failure.
    EXPECT_EQ(Log::FailedHandlers(), 0);

    // The queries without a default are a caller's mistake when nobody answers: counted, so a playtest fails.
    Log::SetQuiet(true);
    EXPECT_EQ(DoFireGetLevelTime(), 0);
    EXPECT_FALSE(DoFireIsStreakActive());
    // One failure for each of the two queries above, which still return 0 and false instead of
    // stopping the caller.
    EXPECT_EQ(Log::FailedHandlers(), 2);
}

TEST(EventManagerTest, AListAnswersFromItsFirstHandlerAFunctionEventFromItsLast) {
    std::vector<int> asked;
    // The returned lambda holds `answer` by copy, because the parameter is gone once this call
    // returns, and `asked` by reference so that all handlers share one record.
    const auto answering = [&](int answer) {
        return [&asked, answer] {
            asked.push_back(answer);
            return answer;
        };
    };
    OnGetTopView += {"first", answering(14)};
    OnGetTopView += {"second", answering(15)};
    OnGetLevelTime += {"first", answering(60)};
    OnGetLevelTime += {"second", answering(90)};
    EXPECT_EQ(DoFireGetTopViewEvent(), 14);
    EXPECT_EQ(DoFireGetLevelTime(), 90);
    // The list stopped at its first handler, so 15 was never asked. The function event ran both of
    // its handlers in order and kept the last result, hence 60 and then 90.
    EXPECT_EQ(asked, (std::vector<int>{14, 60, 90}));
}

TEST(EventManagerTest, ShowViewCarriesTheModelAndTheTwoHideRaisersStayApart) {
    std::vector<std::string> heard;
    OnShowView +=
        {"show", [&](const UIViewDataModel& model) {
             // The pointer form of any_cast gives null when the model is empty or holds another
             // type, where the reference form would throw. A view shown without a cause is
             // therefore recorded by its name alone.
             const auto* cause = std::any_cast<FailState>(&model.ViewModel);
             heard.push_back(std::string(EnumName(model.ViewId)) + (cause ? ":" + std::string(EnumName(*cause)) : ""));
         }};
    OnHideView += {"top", [&] { heard.push_back("top"); }};
    OnHideViewWithId += {"id", [&](Views id) { heard.push_back("id:" + std::string(EnumName(id))); }};

    DoFireShowViewEvent({Views::Revive, FailState::GateClosed});
    DoFireShowViewEvent({Views::Shop});
    // The overload decides the event: without an argument it reaches OnHideView, with an id
    // OnHideViewWithId. Each is recorded once, so neither raises the other.
    DoFireHideViewEvent();
    DoFireHideViewEvent(Views::Revive);
    EXPECT_EQ(heard, (std::vector<std::string>{"Revive:GateClosed", "Shop", "top", "id:Revive"}));
}

}  // namespace
