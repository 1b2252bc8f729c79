/*
 * Drives the timer and the greeting through the fixture's scene, and checks the clamping of points
 * both as plain arithmetic and against a real rect. The timer moves only as frames are stepped, so
 * its expected values depend on the exact number of frames run.
 */
#include <set>

#include "DevTools/Tools/CanvasExtensions.h"
#include "DevTools/Tools/RandomGreetingMsg.h"
#include "DevTools/Tools/Timer.h"
#include "DevToolsFixture.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"

namespace {

using namespace Kestrun::Tools;

TEST_F(DevToolsTest, TimerCountsDownShowsMinutesAndSecondsAndCompletesOnce) {
    // Seconds are cut, not rounded, so 59.99 reads 00:59; a negative remainder reads as zero.
    for (const auto& [seconds, shown] : std::vector<std::pair<float, std::string>>{
             {61.5f, "01:01"}, {59.99f, "00:59"}, {600, "10:00"}, {0.4f, "00:00"}, {-0.2f, "00:00"}})
        EXPECT_EQ(Timer::Display(seconds), shown) << seconds;

    Node& node = SceneManager::CreateNode("timer");
    auto& timer = node.Add<Timer>();
    auto& text = node.Add<Text>();
    timer.timerText = &text;
    std::vector<std::string> heard;
    timer.timerStart = [&] { heard.push_back("start"); };
    timer.timerComplete = [&] { heard.push_back("complete"); };
    float lastTick = -1;
    timer.timerTick = [&](float left) { lastTick = left; };

    // The extra frame is used up by the first running step, which leaves 61.5 for the tick and the
    // text.
    timer.timeRemaining = 61.5f + float(kFrame);
    Frames(3);
    EXPECT_EQ(lastTick, -1);  // not running yet
    timer.StartTimer();
    Frames(1);
    EXPECT_NEAR(lastTick, 61.5f, 1e-4f);
    EXPECT_EQ(text.GetText(), "01:01");

    timer.timeRemaining = 0.02f;
    Frames(1);  // one last step below zero
    EXPECT_EQ(text.GetText(), "00:00");
    // Were the timer still running, these frames would add further "complete" entries.
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(timer.timerIsRunning);

    timer.ResetTimer();
    EXPECT_EQ(timer.timeRemaining, 60);
    timer.StartTimer();
    timer.StopTimer();
    Frames(1);
    EXPECT_EQ(timer.timeRemaining, 60);
}

TEST_F(DevToolsTest, AGreetingIsPickedFromTheSetWhenEnabled) {
    Node& node = SceneManager::CreateNode("greeting");
    // Kept inactive until the text and the greetings are assigned, since enabling is what makes
    // the pick.
    node.SetActive(false);
    auto& text = node.Add<Text>();
    auto& greeting = node.Add<RandomGreetingMsg>();
    greeting.txtMsg = &text;
    greeting.greetingMsg = {"Hello", "Welcome back", "Good to see you"};
    std::set<std::string> seen;
    // With even, independent picks, the chance of missing one of three greetings in 40 tries is
    // about 3 * (2/3)^40, under one in a million.
    for (int i = 0; i < 40; ++i) {
        node.SetActive(true);
        seen.insert(text.GetText());
        node.SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Hello", "Welcome back", "Good to see you"}));
}

TEST_F(DevToolsTest, PointsAreKeptInsideTheirContainer) {
    struct Case {
        Vec2 position, container, size, expected;
    };
    // The limit on each axis is half the container less the whole size: 800 / 2 - 100 = 300. In
    // the last case the lower end, -50 + 80 = 30, passes the upper, -30, and wins.
    for (const Case& c :
         {Case{{500, 0}, {800, 600}, {100, 50}, {300, 0}}, Case{{-500, -400}, {800, 600}, {100, 50}, {-300, -250}},
          Case{{20, 10}, {800, 600}, {100, 50}, {20, 10}},
          Case{{50, -50}, {100, 60}, {80, 40}, {30, 10}}}) {  // too small: the lower ends
        const Vec2 clamped = CanvasExtensions::ClampInsideRectagle(c.position, c.container, c.size);
        EXPECT_EQ(clamped, c.expected) << c.position.x << ", " << c.position.y;
    }
    UIRect& rect = UIRect::Create(SceneManager::CreateNode("root"), "container");
    rect.SetSizeDelta({800, 600});
    EXPECT_EQ(CanvasExtensions::ClampInsideRectagle({500, 0}, rect, {100, 50}), Vec2(300, 0));
}

}  // namespace
