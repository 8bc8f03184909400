/*
 * Gathers figures of the game and of the bare floor, and prints the game's times and memory as
 * multiples of the floor's. The measuring methods only add to the stored lists, and the printing
 * methods work out medians from them afresh. MeasureStart has to run before either printing
 * method, and PrintBudgets also needs at least one screen. The marathon may be left out, and then
 * the growth is not printed.
 */
#include "playtest/bench/Benchmark.h"

#include "engine/platform/native/ProgramFolder.h"
#include "playtest/bench/Measures.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace {

// The median of 7 is the 4th smallest, so three starts slowed by other work do not decide it.
constexpr int Starts = 7;

// In frames of the floor. Wipe stacks five screens of tiles.
double MedianBudget(const ScreenFigures& screen)
{
    return screen.IsWipe ? 8 : 4;
}

// The figure is given as a pointer to a member, so that one function serves both floors and menus.
// Throws when the list is empty, as Median does.
template <class T>
double MedianOf(const std::vector<T>& all, double T::*figure)
{
    std::vector<double> values;
    for (const T& each : all)
        values.push_back(each.*figure);
    return Median(values);
}

// Adds up the program's file and all regular files below the content folder. A megabyte is a
// million bytes here, while the memory figures count 1024 kilobytes to one.
double ShippedMb()
{
    const std::filesystem::path content = ContentFolderBesideProgram();
    std::uintmax_t bytes = std::filesystem::file_size(content.parent_path() / "little-scenes");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes / 1e6;
}

// A figure and the most that it may be. Reaching the budget exactly still counts as ok.
struct Verdict {
    double Value;
    double Budget;
    std::string Remark;
};

void PrintVerdict(std::string_view figure, const Verdict& verdict)
{
    fmt::print("{:<34}{:>8.2f}{:>8.2f}  {:<6}{}\n", figure, verdict.Value, verdict.Budget,
               verdict.Value <= verdict.Budget ? "ok" : "OVER", verdict.Remark);
}

// Of the screen that is furthest over its budget, or nearest to it.
void PrintWorst(std::string_view figure, const std::vector<ScreenFigures>& screens,
                const std::function<Verdict(const ScreenFigures&)>& judge)
{
    // Makes screens with different budgets comparable: 10 against a budget of 8 is 1.25, and ranks
    // below 6 against 4, which is 1.5. Where the budget is 0 the plain value ranks, as nothing can
    // be divided by 0.
    const auto strain = [](const Verdict& verdict) {
        return verdict.Value / (verdict.Budget > 0 ? verdict.Budget : 1);
    };
    std::optional<Verdict> worst;
    int over = 0;
    for (const ScreenFigures& screen : screens) {
        const Verdict verdict = judge(screen);
        over += verdict.Value > verdict.Budget;
        // Among equals the first screen stays. The screen's name takes the place of any remark
        // from the judge.
        if (!worst || strain(verdict) > strain(*worst))
            worst = {verdict.Value, verdict.Budget, screen.Name};
    }
    // value() throws when there were no screens, and so guards the plain dereference below.
    worst.value().Remark += fmt::format(" ({} of {} screens over)", over, screens.size());
    PrintVerdict(figure, *worst);
}

double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

} // namespace

// The two take turns, so that both meet the same load on the machine.
void Benchmark::MeasureStart()
{
    for (int i = 0; i < Starts; ++i) {
        MeasureFloorFrame();
        // The start is judged by these floors alone, which alternate with the menus. The floor's
        // frame time and memory also take in the floors measured between screens.
        _floorStarts.push_back(_floors.back().StartMs);
        _menus.push_back(ProbeMenu(_options));
    }
}

double Benchmark::MeasureFloorFrame()
{
    return _floors.emplace_back(ProbeFloor(_options)).FrameMs;
}

void Benchmark::MeasureScreens(const std::vector<ScreenName>& screens)
{
    fmt::print("{:<40}{:>9}{:>17}{:>17}{:>17}{:>7}{:>8}{:>7}\n", "screen", "floor ms", "median ms", "p99 ms", "cpu ms",
               "draws", "allocs", "work");
    // One floor comes before the first screen and one after each, so three screens take four
    // floors and each screen lies between two.
    double floorBefore = MeasureFloorFrame();
    for (const ScreenName& screen : screens) {
        // The reference holds only until the next emplace_back, which may move the list. Measure
        // leaves FloorMs at 0, and it is filled in below before the ratios divide by it.
        ScreenFigures& figures = _screens.emplace_back(ScreenFigures::Measure(_options, screen));
        const double floorAfter = MeasureFloorFrame();
        // Averages the floors on both sides of the screen, so 2.0 ms before and 2.4 ms after give
        // 2.2 ms. The exchange also keeps the later floor as the earlier one of the next screen.
        figures.FloorMs = (std::exchange(floorBefore, floorAfter) + floorAfter) / 2;
        const auto withRatio = [&](double ms) { return fmt::format("{:.2f} {:5.2f}x", ms, ms / figures.FloorMs); };
        fmt::print("{:<40}{:>9.2f}{:>17}{:>17}{:>17}{:>7}{:>8}{:>7}\n", figures.Name, figures.FloorMs,
                   withRatio(figures.MedianMs), withRatio(figures.P99Ms), withRatio(figures.CpuMs), figures.DrawCalls,
                   figures.Allocations, figures.PictureWork);
        // Output to a file or pipe is held back in a buffer, and this lets each line appear as
        // soon as its screen is done.
        std::fflush(stdout);
    }
}

FloorFigures Benchmark::Floor() const
{
    return {Median(_floorStarts), MedianOf(_floors, &FloorFigures::FrameMs), MedianOf(_floors, &FloorFigures::RssMb)};
}

MenuFigures Benchmark::Menu() const
{
    return {MedianOf(_menus, &MenuFigures::StartMs), MedianOf(_menus, &MenuFigures::RssMb)};
}

// This process has shown the screens, and the marathon's has played the whole game.
double Benchmark::PeakRssMb() const
{
    // A peak belongs to one process, so the greater of the two counts, or this process's own when
    // there was no marathon.
    return std::max(PeakResidentMb(), _marathon ? _marathon->PeakRssMb : 0);
}

// 200 MB early and 210 MB late give 5. The marathon is not checked for here, so callers must do
// that first.
double Benchmark::GrowthPercent() const
{
    return (_marathon->LateRssMb / _marathon->EarlyRssMb - 1) * 100;
}

void Benchmark::PrintBudgets() const
{
    using Screen = const ScreenFigures&;
    const FloorFigures floor = Floor();
    // Gives memory as a multiple of the floor's, with the plain megabytes as the remark: 280 MB
    // over a floor of 200 MB is 1.4.
    const auto memory = [&](double mb, double budget) {
        return Verdict{mb / floor.RssMb, budget, fmt::format("{:.0f} MB", mb)};
    };
    fmt::print("\nfloor at {} x {}: start {:.0f} ms, frame {:.2f} ms, memory {:.0f} MB\n\n", _options.Width,
               _options.Height, floor.StartMs, floor.FrameMs, floor.RssMb);
    fmt::print("{:<34}{:>8}{:>8}\n", "figure", "worst", "budget");
    PrintVerdict("start to the menu / floor",
                 {Menu().StartMs / floor.StartMs, 2, fmt::format("{:.0f} ms", Menu().StartMs)});
    // Each screen is divided by its own FloorMs, not by the overall median in the heading, so a
    // spell of load on the machine weighs on both sides.
    PrintWorst("median frame / floor", _screens, [](Screen s) {
        return Verdict{s.MedianMs / s.FloorMs, MedianBudget(s)};
    });
    // Twice the median's budget: 8 floors for most screens and 16 for Wipe.
    PrintWorst("99th-percentile frame / floor", _screens, [](Screen s) {
        return Verdict{s.P99Ms / s.FloorMs, 2 * MedianBudget(s)};
    });
    PrintWorst("own work in a frame / floor", _screens, [](Screen s) { return Verdict{s.CpuMs / s.FloorMs, 0.25}; });
    PrintWorst("draw calls", _screens, [](Screen s) { return Verdict{static_cast<double>(s.DrawCalls), 60}; });
    // With a budget of 0, a median of a single allocation already puts a screen over.
    PrintWorst("allocations in a frame", _screens, [](Screen s) {
        return Verdict{static_cast<double>(s.Allocations), 0};
    });
    // Pictures decoded, levels waited for and textures read back, each of which holds up the frame.
    PrintWorst("main thread's picture work", _screens, [](Screen s) {
        return Verdict{static_cast<double>(s.PictureWork), 0};
    });
    PrintVerdict("memory in the menu / floor", memory(Menu().RssMb, 1.4));
    PrintVerdict("memory at its peak / floor", memory(PeakRssMb(), 2.2));
    if (_marathon)
        PrintVerdict(
            "growth, scene 100 to 500, in %",
            {GrowthPercent(), 5, fmt::format("{:.0f} to {:.0f} MB", _marathon->EarlyRssMb, _marathon->LateRssMb)});
    PrintVerdict("program and content, in MB", {ShippedMb(), 20});
}

void Benchmark::PrintJson() const
{
    const FloorFigures floor = Floor();
    // The ordered kind keeps the keys as they are written here instead of sorting them.
    nlohmann::ordered_json all{
        {"floor",
         {{"startMs", Rounded(floor.StartMs)}, {"frameMs", Rounded(floor.FrameMs)}, {"rssMb", Rounded(floor.RssMb)}}},
        {"startMs", Rounded(Menu().StartMs)},
        {"menuRssMb", Rounded(Menu().RssMb)},
        {"peakRssMb", Rounded(PeakRssMb())},
        {"sizeMb", Rounded(ShippedMb())}};
    if (_marathon)
        all["growthPercent"] = Rounded(GrowthPercent());
    // The first push_back turns the new entry into an array, so without any screens the key is
    // missing altogether.
    for (const ScreenFigures& screen : _screens)
        all["screens"].push_back({{"name", screen.Name},
                                  {"medianMs", Rounded(screen.MedianMs)},
                                  {"p99Ms", Rounded(screen.P99Ms)},
                                  {"cpuMs", Rounded(screen.CpuMs)},
                                  {"drawCalls", screen.DrawCalls},
                                  {"allocations", screen.Allocations},
                                  {"pictureWork", screen.PictureWork},
                                  {"floorMs", Rounded(screen.FloorMs)}});
    fmt::print("{}\n", all.dump());
}
