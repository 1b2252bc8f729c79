// The two ad networks over a scripted SDK: load retries with back-off, and a reward that reaches the caller once.

#include <map>

#include "Monetization/Ads/AdmobAdNetwork.h"
#include "Monetization/Ads/AdsFixture.h"
#include "Monetization/Ads/MaxAdNetwork.h"
#include "Monetization/Ads/RamInfo.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/MemoryInfoFile.h"

using namespace ads_test;
using Format = AdvertSdk::Format;

namespace {

/// An SDK that starts at once and answers nothing by itself: the test answers each load through its listener.
class ScriptedSdk : public AdvertSdk {
public:
    std::map<Format, Listener> listeners;
    std::map<Format, std::vector<double>> loadTimes;  // game seconds of each load
    std::map<Format, bool> ready;
    std::vector<bool> starts;  // the consent each start was given
    std::vector<Format> shows;

    void Start(bool personalised, std::vector<std::string>, std::function<void(bool)> done) override {
        starts.push_back(personalised);
        done(true);
    }
    void Load(Format format, const std::string&, Listener listener) override {
        listeners[format] = std::move(listener);
        loadTimes[format].push_back(Time::Now());
        ready[format] = false;
    }
    bool IsReady(Format format) const override { return ready.contains(format) && ready.at(format); }
    void Show(Format format, const std::string&) override { shows.push_back(format); }
    void Hide(Format) override {}
    void Destroy(Format) override {}
    std::string CountryCode() const override { return "FR"; }
};

class AdNetworksTest : public AdsTest {
protected:
    template <class Network>
    Network& Make(std::string_view name) {
        auto owned = std::make_unique<ScriptedSdk>();
        sdk = owned.get();
        AdvertSdk::Set(name, std::move(owned));
        auto& network = SceneManager::CreateNode("Network").Add<Network>();
        network.Initialize(true);
        if constexpr (std::is_same_v<Network, MaxAdNetwork>) MaxAdNetwork::sdkInitializedEvent.Invoke(true);
        Run(4);
        return network;
    }

    /// Runs `check` once over each network with each full-screen format, on a fresh engine each time.
    template <class Check>
    void ForEachNetworkAndFormat(Check check) {
        struct Case {
            const char* network;
            Format format;
        };
        for (const Case& c : {Case{"direct", Format::Interstitial}, Case{"direct", Format::Rewarded},
                              Case{"mediation", Format::Interstitial}, Case{"mediation", Format::Rewarded}}) {
            SCOPED_TRACE(testing::Message() << c.network << " " << FormatKey(c.format));
            if (std::string_view(c.network) == "direct")
                Make<AdmobAdNetwork>(c.network);
            else
                Make<MaxAdNetwork>(c.network);
            check(c.format);
            Engine::Reset();
            Tween::Install();
        }
    }
    ScriptedSdk* sdk = nullptr;
};

}  // namespace

// Failed loads are tried again after 2, 4, 8, 16, 32 and then 64 s of game time; a success starts over.
TEST_F(AdNetworksTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
    ForEachNetworkAndFormat([this](Format format) {
        const auto& times = sdk->loadTimes[format];
        const double expected[] = {2, 4, 8, 16, 32, 64, 64};
        for (double wait : expected) {
            const size_t loads = times.size();
            const double failedAt = Time::Now();
            sdk->listeners[format].loadFailed("no fill");
            Run(70);
            ASSERT_EQ(times.size(), loads + 1);
            EXPECT_NEAR(times.back() - failedAt, wait, 0.05);
        }
        sdk->listeners[format].loaded();
        sdk->listeners[format].loadFailed("no fill");
        const double before = Time::Now();
        const size_t loads = times.size();
        Run(3);
        ASSERT_EQ(times.size(), loads + 1);
        EXPECT_NEAR(times.back() - before, 2, 0.05);
    });
}

// An advert that fails to show is spent; each network loads the next one at once, so that one failure does not end
// that kind of advert for the rest of the run.
TEST_F(AdNetworksTest, AnAdvertThatFailsToShowIsReplaced) {
    ForEachNetworkAndFormat([this](Format format) {
        sdk->listeners[format].loaded();
        const size_t loads = sdk->loadTimes[format].size();
        sdk->listeners[format].showFailed("no fill");
        Run(0.1);
        EXPECT_EQ(sdk->loadTimes[format].size(), loads + 1);
    });
}

// A welcome-back advert is shown only while fresh; a stale one, or none after a failed load, is asked for anew so
// that a later return has one.
TEST_F(AdNetworksTest, TheWelcomeBackAdvertIsShownFreshAndAskedForAgainOtherwise) {
    struct Case {
        const char* name;
        bool loaded;
        double ageHours;
        bool shown;
    };
    for (const Case& c :
         {Case{"fresh", true, 3.9, true}, Case{"stale", true, 4.1, false}, Case{"failed load", false, 0, false}}) {
        SCOPED_TRACE(c.name);
        auto& network = Make<AdmobAdNetwork>("direct");
        if (c.loaded) {
            sdk->listeners[Format::AppOpen].loaded();
            sdk->ready[Format::AppOpen] = true;
            network.AgeAppOpenAd(c.ageHours);
        } else {
            sdk->listeners[Format::AppOpen].loadFailed("no fill");
        }
        const size_t loads = sdk->loadTimes[Format::AppOpen].size();
        network.ShowAppOpen();
        EXPECT_EQ(sdk->shows.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(sdk->loadTimes[Format::AppOpen].size(), loads + (c.shown ? 0 : 1));
        Engine::Reset();
        Tween::Install();
    }
}

// Two reward notices before the network hands the reward on still pay the caller once, after the network's delay.
TEST_F(AdNetworksTest, ARewardReachesTheCallerOnceAfterTheNetworksDelay) {
    struct Case {
        const char* network;
        double delay;
    };
    for (const Case& c : {Case{"direct", AdmobAdNetwork::kRewardCallbackSeconds},
                          Case{"mediation", MaxAdNetwork::kRewardCallbackSeconds}}) {
        SCOPED_TRACE(c.network);
        IAdNetwork& network = std::string_view(c.network) == "direct"
                                  ? static_cast<IAdNetwork&>(Make<AdmobAdNetwork>(c.network))
                                  : Make<MaxAdNetwork>(c.network);
        sdk->listeners[Format::Rewarded].loaded();
        sdk->ready[Format::Rewarded] = true;
        int calls = 0;
        network.ShowRewardedAd("revive", [&calls](bool result) { calls += result ? 1 : 100; });
        sdk->listeners[Format::Rewarded].rewarded();
        sdk->listeners[Format::Rewarded].rewarded();
        Run(c.delay - 0.05);
        Engine::Step(kFrame);
        EXPECT_EQ(calls, 0);
        Run(0.1);
        EXPECT_EQ(calls, 1);
        sdk->listeners[Format::Rewarded].rewarded();
        Run(1);
        EXPECT_EQ(calls, 1) << "a notice without a shown advert pays nothing";
        Engine::Reset();
        Tween::Install();
    }
}

// The network's own consent road: it starts its SDK once the consent service no longer asks for the form, and not
// while the form stands open or cannot be had.
TEST_F(AdNetworksTest, StartingBehindTheConsentFormWaitsForItsAnswer) {
    struct Case {
        const char* consent;
        std::vector<bool> starts;
    };
    const Case cases[] = {
        {R"({"required": false})", {true}},
        {R"({"required": true, "answer": "accept"})", {true}},
        {R"({"required": true, "answer": ""})", {}},
        {R"({"required": true, "answer": "accept", "formAvailable": false})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consent);
        Settings({});
        nlohmann::json all = nlohmann::json::parse(*Assets::ReadText(StandIns::kFile));
        all["consent"].merge_patch(nlohmann::json::parse(c.consent));
        TempFolder::WriteFile(folder.Path() / "assets/Services/stand_ins.json", all.dump());
        StandIns::Reload();
        Preferences::DeleteKey(ConsentService::kPurposeConsentsKey);
        auto owned = std::make_unique<ScriptedSdk>();
        sdk = owned.get();
        AdvertSdk::Set("direct", std::move(owned));
        auto& network = SceneManager::CreateNode("Network").Add<AdmobAdNetwork>();
        network.ShowConsentBeforeInit();
        Run(3);
        EXPECT_EQ(sdk->starts, c.starts);
        Engine::Reset();
        Tween::Install();
    }
}

// The memory file is read as the phone writes it: the available line, in megabytes rounded down; a file without it
// gives 0; no file at all falls back to the device's whole memory.
TEST(RamInfoTest, ReadsTheAvailableMemoryOfTheFile) {
    class Text : public MemoryInfoFile {
    public:
        explicit Text(std::optional<std::string> text) : _text(std::move(text)) {}
        std::optional<std::string> Read() override { return _text; }

    private:
        std::optional<std::string> _text;
    };
    const std::string phone =
        "MemTotal:        3809036 kB\nMemFree:          282012 kB\nMemAvailable:    1020000 kB\n"
        "Cached:           900000 kB\nSwapCached:        1200 kB\nActive:          1500000 kB\n"
        "Inactive:         700000 kB\nActive(anon):     400000 kB\nInactive(file):   333333 kB\n";
    MemoryInfoFile::Set(std::make_unique<Text>(phone));
    EXPECT_FLOAT_EQ(RamInfo::GetAvailableRam(), 996);  // 1020000 / 1024, rounded down
    EXPECT_EQ(meminfo::minf.cached, 900000);
    EXPECT_EQ(meminfo::minf.swapcached, 1200);
    EXPECT_EQ(meminfo::minf.active, 333333) << "every line that holds \"active\" counts; the last one wins";

    MemoryInfoFile::Set(std::make_unique<Text>("MemTotal: 3809036 kB\nMemFree: 282012 kB\n"));
    EXPECT_FLOAT_EQ(RamInfo::GetAvailableRam(), 0);

    Device::SetSystemMemoryMB(2048);
    MemoryInfoFile::Set(std::make_unique<Text>(std::nullopt));
    EXPECT_FLOAT_EQ(RamInfo::GetAvailableRam(), 2048);

    MemoryInfoFile::Set(nullptr);  // the stand-in: what the settings give the device
    EXPECT_FLOAT_EQ(RamInfo::GetAvailableRam(), float(StandIns::FreeMemoryKb() / 1024));
}
