// The kit's remote-configuration reader: defaults while no key is known, which is every run of the game; typed
// reads once FetchAndActivateAsync has made the keys known; the JSON records; the second source; and the component's
// own fetch on waking.

#include "RemoteKitFixture.h"
#include "Scripts/Ads/Helper/FirebaseConfig.h"
#include "Scripts/Ads/Helper/RemoteConfigController.h"
#include "Scripts/Ads/Helper/Segment/SegmentConfigs.h"

namespace {

using Json = nlohmann::json;

// Adds nothing of its own. Serve, Behave, FetchAndActivate, Play and the collected log lines come
// from the shared fixture, and the class gives these tests their own suite name.
class RemoteConfigControllerTest : public RemoteKitFixture {};

}  // namespace

// The set of known keys is the gate in front of each getter. The component's own fetch does not
// fill it, so "level" answers the default 3 although 9 is served.
TEST_F(RemoteConfigControllerTest, EveryGetterGivesItsDefaultWhileNoKeyIsKnown) {
    Serve({{"difficulty_multiplier", 2.5},
           {"is_show_inter_replay_level", true},
           {"level", 9},
           {"name", "kit"},
           {"notifications_config", R"({"isActive": true})"}});
    SceneManager::CreateNode("Remote").Add<RemoteConfigController>();
    Play(1);
    // The component fetched and activated: the service holds the values, but the reader does not ask for them.
    ASSERT_EQ(RemoteConfigService::GetString("difficulty_multiplier"), "2.5");
    EXPECT_TRUE(RemoteConfigController::firebaseRemoteKeys.empty());
    EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig(FirebaseConfig::DIFFICULTY_MULTIPLIER, 1.25f), 1.25f);
    EXPECT_FALSE(RemoteConfigController::GetBoolConfig(FirebaseConfig::IS_SHOW_INTER_REPLAY_LEVEL, false));
    EXPECT_EQ(RemoteConfigController::GetIntConfig("level", 3), 3);
    EXPECT_EQ(RemoteConfigController::GetStringConfig("name", "none"), "none");

    NotificationConfig record;
    // A value that the default record does not have, so the 0 below shows that a failed read
    // clears the record and does not leave it as it was.
    record.comeBackSeconds = 99;
    EXPECT_FALSE(RemoteConfigController::GetJsonConfig("notifications_config", record));
    EXPECT_EQ(record.comeBackSeconds, 0);  // left empty
    // An unknown key is an ordinary case and is not logged as an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(RemoteConfigControllerTest, KnownKeysAnswerFromTheServiceAndUnreadableTextsGiveTheDefault) {
    Serve({{"float", 2.5},
           {"int", 42},
           {"bool", true},
           {"one", 1},
           {"zero", "0"},
           {"word", "abc"},
           {"half", "1.5"},
           {"comma", "1,5"},
           {"yes", "TRUE"}});
    FetchAndActivate();
    EXPECT_TRUE(RemoteConfigController::isFetchDone);
    // Only the beginning of the line is compared, since the fetch time that follows differs from
    // run to run.
    EXPECT_TRUE(Logged(infos, "Remote data loaded and ready (last fetch time "));

    EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("float", 9), 2.5f);
    EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("half", 9), 1.5f);
    EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("comma", 9), 9);  // a point is the only separator
    EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("word", 9), 9);
    EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("missing", 9), 9);
    EXPECT_EQ(RemoteConfigController::GetIntConfig("int", 7), 42);
    // The text 1.5 is a readable float but not a whole number. It is refused, not cut to 1, so the
    // default 7 comes back.
    EXPECT_EQ(RemoteConfigController::GetIntConfig("half", 7), 7);
    EXPECT_EQ(RemoteConfigController::GetIntConfig("word", 7), 7);
    // The default is the opposite of the expected answer here and in the next three checks, so
    // passing proves that the text was read. True, 1 and TRUE in any case count as true and 0 as
    // false. The fifth text is unreadable, and there the default itself is the answer.
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("bool", false));
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("one", false));
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("yes", false));
    EXPECT_FALSE(RemoteConfigController::GetBoolConfig("zero", true));
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("word", true));
    EXPECT_EQ(RemoteConfigController::GetStringConfig("word", "x"), "abc");
    EXPECT_EQ(RemoteConfigController::GetStringConfig("missing", "x"), "x");
}

TEST_F(RemoteConfigControllerTest, TheKnownKeysAreTheFetchedOnesAndTheDefaults) {
    Tracked owner;
    // Defaults are given to the service, not to the reader. They become known keys on activation
    // like the fetched ones, and for "both", named in each, the fetched value wins.
    RemoteConfigService::SetDefaults(owner, {{"from_default", "1"}, {"both", "default"}}, [] {});
    Serve({{"fetched", 2}, {"both", "fetched"}});
    FetchAndActivate();
    EXPECT_EQ(RemoteConfigController::firebaseRemoteKeys,
              (std::set<std::string, std::less<>>{"both", "fetched", "from_default"}));
    EXPECT_EQ(RemoteConfigController::GetIntConfig("from_default", 0), 1);
    EXPECT_EQ(RemoteConfigController::GetStringConfig("both", ""), "fetched");
}

TEST_F(RemoteConfigControllerTest, AFaultedFetchTaskLeavesTheKeysUnknownButTheFetchDone) {
    Serve({{"int", 42}});
    // Passes the reader a task that ended badly while the service itself still has a value to
    // give.
    RemoteConfigController::FetchAndActivateAsync(FetchTaskEnd::Faulted, RemoteConfigService::Info());
    EXPECT_FALSE(RemoteConfigController::isFetchDone);  // the service answers later
    Play(1);
    // The flag says that the fetch is over, not that it worked. Code that needs the values must
    // not take it as a sign that the keys are known: "int" still gives its default.
    EXPECT_TRUE(RemoteConfigController::isFetchDone);
    EXPECT_EQ(RemoteConfigController::GetIntConfig("int", 7), 7);
}

TEST_F(RemoteConfigControllerTest, JsonRecordsReadOrSayWhyNot) {
    Serve({{"good", R"({"isActive": true, "comeBackSeconds": 3600})"},
           {"partial", R"({"comeBackSeconds": 60, "unknownMember": 1})"},
           {"broken", "{not json"},
           {"wrong", R"({"isActive": "yes"})"},
           {"list", "[1, 2]"},
           {"empty", ""}});
    FetchAndActivate();
    struct Case {
        const char* key;
        bool read;
        bool isActive;
        int comeBackSeconds;
        bool logged;
    };
    // A record is read only from an object whose members have the right types. Missing members
    // keep their defaults and unknown ones are ignored, as "partial" shows. Text that is there but
    // unfit is logged, while an empty text or a missing key fails quietly.
    const Case cases[] = {
        {"good", true, true, 3600, false},   {"partial", true, false, 60, false}, {"broken", false, false, 0, true},
        {"wrong", false, false, 0, true},    {"list", false, false, 0, true},     {"empty", false, false, 0, false},
        {"missing", false, false, 0, false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below belongs to this key alone.
        errors.clear();
        // Starts with values that differ from the defaults. For "partial" isActive must end false,
        // which shows that the record is built afresh and not filled in over the old one.
        NotificationConfig record{true, 5};
        EXPECT_EQ(RemoteConfigController::GetJsonConfig(c.key, record), c.read) << c.key;
        EXPECT_EQ(record.isActive, c.isActive) << c.key;
        EXPECT_EQ(record.comeBackSeconds, c.comeBackSeconds) << c.key;
        // Ends the test on a mismatch, because the first entry is read below.
        ASSERT_EQ(errors.size(), c.logged ? 1u : 0u) << c.key;
        if (c.logged) {
            const std::string start = fmt::format("GetJsonConfig NotificationConfig , key {}, exception: ", c.key);
            // Searching backwards from position 0 can only match at the very start, so this
            // compares the prefix and leaves the JSON library's own message open.
            EXPECT_EQ(errors[0].rfind(start, 0), 0u) << errors[0];
        }
    }
}

TEST_F(RemoteConfigControllerTest, TheSecondSourceReadsItsOwnTexts) {
    // This source is a plain map of texts. It needs no fetch and does not look at the known keys,
    // so filling it is enough for the getters to answer.
    RemoteConfigController::playfabConfig = {{"text", "kit"},
                                             {"int", "7"},
                                             {"float", "0.5"},
                                             {"one", "1"},
                                             {"two", "2"},
                                             {"word", "x"},
                                             {"json", R"({"isActive": true, "comeBackSeconds": 30})"}};
    EXPECT_EQ(RemoteConfigController::PlayfabStringConfig("text", "-"), "kit");
    EXPECT_EQ(RemoteConfigController::PlayfabStringConfig("missing", "-"), "-");
    EXPECT_EQ(RemoteConfigController::PlayfabIntConfig("int", 3), 7);
    // As with the first source, 0.5 is not a whole number and gives the default, while the float
    // getter below reads the same text.
    EXPECT_EQ(RemoteConfigController::PlayfabIntConfig("float", 3), 3);
    EXPECT_FLOAT_EQ(RemoteConfigController::PlayfabFloatConfig("float", 3), 0.5f);
    EXPECT_FLOAT_EQ(RemoteConfigController::PlayfabFloatConfig("word", 3), 3);
    EXPECT_TRUE(RemoteConfigController::PlayfabBoolConfig("one", false));
    EXPECT_FALSE(RemoteConfigController::PlayfabBoolConfig("two", true));  // only 1 is true
    // Text that is not a number gives the default, unlike 2, which is read as a number and then
    // counts as false.
    EXPECT_TRUE(RemoteConfigController::PlayfabBoolConfig("word", true));
    EXPECT_FALSE(RemoteConfigController::PlayfabBoolConfig("missing", false));
    NotificationConfig record;
    // Reads the same map as PlayfabJsonConfig under another name.
    EXPECT_TRUE(RemoteConfigController::GetRocketJsonConfig("json", record));
    EXPECT_EQ(record.comeBackSeconds, 30);
    EXPECT_FALSE(RemoteConfigController::PlayfabJsonConfig("word", record));
    // The message names GetJsonConfig for this source too, so a log line alone does not tell which
    // of the two sources held the bad text.
    EXPECT_TRUE(Logged(errors, "GetJsonConfig NotificationConfig , key word, exception: "));
}

TEST_F(RemoteConfigControllerTest, OneComponentIsKeptAndItsFetchEndsAsTheServiceSays) {
    struct Road {
        Json behaviour;
        const char* error;  // nothing logged as an error when empty
        bool activated;
    };
    // Three ways the start-up can end: the fetch works, the fetch fails, or the dependencies are
    // not resolved. Only the first may activate the served value, and each of the others logs
    // exactly one error.
    const Road roads[] = {
        {{{"fetch", "Success"}}, "", true},
        {{{"fetch", "Failure"}}, "FetchComplete was unsuccessful\nLastFetchStatus: Failure", false},
        {{{"dependencies", "UnavailableOther"}},
         "Could not resolve all Firebase dependencies: UnavailableOther",
         false},
    };
    for (const auto& road : roads) {
        // The service forgets the values of the road before; otherwise an activated 9 would still
        // be there when the failing roads are checked.
        RemoteConfigService::Reset();
        // Behaviour and values are set before the component is created, because it starts its
        // fetch by itself on waking.
        Behave(road.behaviour);
        Serve({{"level", 9}});
        errors.clear();
        Node& first = SceneManager::CreateNode("Remote");
        auto& kept = first.Add<RemoteConfigController>();
        // Held by a handle and not by a reference, since this node is expected to be destroyed;
        // the handle then tests false, where a reference would dangle.
        const Handle<Node> second = &SceneManager::CreateNode("Remote again");
        second->Add<RemoteConfigController>();
        Play(1);
        EXPECT_EQ(RemoteConfigController::Instance, &kept);
        EXPECT_FALSE(second);
        EXPECT_EQ(RemoteConfigService::GetString("level"), road.activated ? "9" : "") << road.behaviour;
        const std::vector<std::string> expected =
            *road.error ? std::vector<std::string>{road.error} : std::vector<std::string>{};
        EXPECT_EQ(errors, expected) << road.behaviour;
        // The kept component must be gone before the next round, or that round's first one would
        // count as the second and be removed. The extra frame lets the removal finish.
        Destroy(first);
        Play(kFrame);
    }
    // The kept one survives the next scene.
    const Handle<Node> node = &SceneManager::CreateNode("Remote");
    auto& kept = node->Add<RemoteConfigController>();
    SceneManager::Register("Next", [](Scene&) {});
    SceneManager::Load("Next");
    Play(0.1);
    // The handle is checked first: if the scene change had destroyed the node, the reference to
    // its component would no longer be valid.
    ASSERT_TRUE(node);
    EXPECT_EQ(RemoteConfigController::Instance, &kept);
}
