/*
 * Takes measurements in child processes. Each of the probing functions notes the time if it needs
 * to, and has Ask start this program again. The child's AnswerProbe prints three numbers, which
 * Ask reads back through a pipe, so both sides must agree on their order. A start time is the
 * child's clock reading less the parent's, which works because both read the same monotonic clock.
 */
#include "playtest/bench/Probes.h"

#include "playtest/Playthrough.h"
#include "playtest/Sight.h"
#include "playtest/bench/BareWindow.h"
#include "playtest/bench/Measures.h"
#include "playtest/bench/TimedRun.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr int FloorFrames = 40;
constexpr int EarlyScene = 100;
constexpr int LateScene = 500;
// Pictures are decoded only when they are drawn, so the marathon has to draw, but not every frame.
constexpr int MarathonStride = 150;

// Makes one shell word of any text. A quote inside ends the quoting, adds an escaped quote and
// begins anew, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char letter : word)
        quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + "'";
}

// Every probe answers with three numbers.
std::array<double, 3> Ask(const RunOptions& options, std::string_view name)
{
    // The path holds this process's own number, because /proc/self would mean the shell or what it
    // runs. With exec the child takes the shell's place instead of running beside it.
    const std::string command = fmt::format(
        "exec /proc/{}/exe --seed {} --size {}x{} --locale {} --settings {} probe {}", getpid(), options.Seed,
        options.Width, options.Height, Quoted(options.Locale), Quoted(options.SettingsFile), name);
    std::array<double, 3> answer{};
    FILE* output = popen(command.c_str(), "r");
    const bool answered = output && std::fscanf(output, "%lf %lf %lf", &answer[0], &answer[1], &answer[2]) == 3;
    // pclose waits for the child and tells how it ended, so numbers from a child that then failed
    // are refused. It stands before the check of the answer, so that the pipe is closed even when
    // the numbers could not be read.
    if (!output || pclose(output) != 0 || !answered)
        throw std::runtime_error(fmt::format("The {} could not be measured", name));
    return answer;
}

void AnswerFloor(const RunOptions& options)
{
    BareWindow window(options.Width, options.Height);
    // The first frame marks the end of the start, and is kept out of the timed ones.
    window.DrawFrame();
    const double drawnAt = NowMs();
    std::vector<double> frames;
    while (frames.size() < FloorFrames) {
        const double before = NowMs();
        window.DrawFrame();
        frames.push_back(NowMs() - before);
    }
    fmt::print("{} {} {}\n", drawnAt, Median(frames), ResidentMb());
}

void AnswerMenu(const RunOptions& options)
{
    TimedRun harness(options);
    harness.DrawEvery(1);
    harness.Launch();
    // Being in the menu is not enough, as the start lasts until a picture has been made.
    harness.WaitFor("the menu", [&] { return Sight::IsInMenu() && harness.Headless().PictureCount() > 0; });
    const double drawnAt = NowMs();
    harness.Wait(0.5s);
    // The 0 only fills the third place, which Ask insists on.
    fmt::print("{} {} 0\n", drawnAt, ResidentMb());
}

// Both readings are taken in the menu, so that they differ by what was left behind and not by what is shown.
double ResidentMbAfter(int scenes, Playthrough& playthrough, Harness& harness)
{
    constexpr int ScenesPerVisit = 10;
    const auto& categories = Sight::Game().Categories();
    // The goal is a total for the playthrough, not a number to add: with 130 scenes won, a goal of
    // 500 leaves 370.
    const auto left = [&] { return scenes - playthrough.Tally().ScenesWon; };
    // Goes round the categories with at most ten scenes a visit, and plays nothing if the goal is
    // already reached.
    for (std::size_t visit = 0; left() > 0; ++visit)
        playthrough.PlayScenes(*categories[visit % categories.size()], std::min(left(), ScenesPerVisit));
    harness.Wait(5s);
    return ResidentMb();
}

void AnswerMarathon(const RunOptions& options)
{
    TimedRun run(options);
    run.DrawEvery(MarathonStride);
    run.Launch();
    Playthrough playthrough(run);
    const double early = ResidentMbAfter(EarlyScene, playthrough, run);
    playthrough.PlayWholeGame();
    const double late = ResidentMbAfter(LateScene, playthrough, run);
    fmt::print("{} {} {}\n", early, late, PeakResidentMb());
}

} // namespace

FloorFigures ProbeFloor(const RunOptions& options)
{
    // Read before the child is launched, so the start includes launching the process.
    const double startedAt = NowMs();
    const auto [drawnAt, frameMs, rssMb] = Ask(options, "floor");
    return {drawnAt - startedAt, frameMs, rssMb};
}

MenuFigures ProbeMenu(const RunOptions& options)
{
    const double startedAt = NowMs();
    const auto answer = Ask(options, "menu");
    return {answer[0] - startedAt, answer[1]};
}

MarathonFigures ProbeMarathon(const RunOptions& options)
{
    const auto [early, late, peak] = Ask(options, "marathon");
    return {early, late, peak};
}

void AnswerProbe(const RunOptions& options, const std::string& name)
{
    if (name == "floor")
        AnswerFloor(options);
    else if (name == "menu")
        AnswerMenu(options);
    else
        AnswerMarathon(options);
}
