#include "playtest/bench/ScreenFigures.h"

#include "celebrations/games/UIWipeCelebration.h"
#include "playtest/Bot.h"
#include "playtest/Sight.h"
#include "playtest/bench/Measures.h"
#include "playtest/bench/TimedRun.h"

namespace {

// Swipes to and fro across the middle, which turns the carousel and scrolls the lists.
void Browse(Driver& driver)
{
    const Rectangle screen = World::Root().Rect();
    const Vec2 left = screen.PointAt({0.4f, 0.45f});
    const Vec2 right = screen.PointAt({0.6f, 0.55f});
    driver.Drag(right, left, 20);
    driver.Wait(0.6s);
    driver.Drag(left, right, 20);
    driver.Wait(0.6s);
}

void Play(const ScreenName& screen, Driver& driver)
{
    Bot bot(driver);
    if (screen.Type == ScreenName::Kind::Celebration) {
        bot.PlayCelebration();
    } else if (screen.Type == ScreenName::Kind::Scene) {
        driver.Wait(0.5s);
        bot.WinScene();
        driver.Wait(1s);
    } else if (Sight::IsLoading()) {
        bot.AwaitScene();
    } else {
        Browse(driver);
    }
}

} // namespace

ScreenFigures ScreenFigures::Measure(const RunOptions& options, const ScreenName& screen)
{
    TimedRun run(options);
    // The way there is drawn now and then, which leaves loaded what a player would find loaded.
    run.DrawEvery(20);
    run.Launch();
    screen.Open(run);
    const bool isWipe = !!Sight::FirstActive<UIWipeCelebration>();
    run.DrawEvery(1);
    run.StartRecording();
    Play(screen, run);

    const TimedRun::Costs& costs = run.Recorded();
    return {screen.Text,
            isWipe,
            Median(costs.TotalMs),
            Percentile(costs.TotalMs, 0.99),
            Median(costs.CpuMs),
            static_cast<int>(Percentile(costs.DrawCalls, 1)),
            static_cast<int>(Median(costs.Allocations)),
            static_cast<int>(Percentile(costs.PictureWork, 1))};
}
