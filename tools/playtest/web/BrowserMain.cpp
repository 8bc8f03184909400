#include "engine/base/Lists.h"
#include "engine/platform/web/Host.h"
#include "engine/platform/web/WebProgram.h"
#include "engine/platform/web/WebRun.h"
#include "engine/storage/Resources.h"
#include "playtest/Playthrough.h"
#include "playtest/RunOptions.h"
#include "playtest/Sight.h"
#include "playtest/WarningCount.h"

#include <emscripten.h>
#include <emscripten/bind.h>

// The bot in a browser. The page starts the game on a run of its own, as the shipped page does, and the bot plays it
// there: its fingers and its back key go through the page's own handling of touch and keys, and the frames are
// stepped at a fixed rate, as fast as the browser allows. Now and then the browser has its turn, so that the later
// files arrive, and the frame before it is drawn, so that it shows what the bot has reached. While the game waits for a
// file, every frame is the browser's.

namespace {

constexpr double SteppedFrameSeconds = 1.0 / 60;
// How long the bot keeps the browser waiting.
constexpr double TurnMs = 50;

WebRun* lentRun = nullptr;

EM_ASYNC_JS(void, AwaitBrowserFrame, (), { await Module.host.bot.nextFrame(); });

class BrowserDriver final : public Driver {
public:
    explicit BrowserDriver(WebRun& run) : _run(run) {}

    int Frames() const { return _frames; }

private:
    void RunFrame() override
    {
        ++_frames;
        // While the game waits for files, its clock keeps to the browser's, as it would for a child.
        const bool endsTurn = emscripten_get_now() - _turnStartMs >= TurnMs || Resources::ArrivedShare() < 1;
        _run.Platform().SetWantsPicture(endsTurn);
        _run.RunFrame(SteppedFrameSeconds);
        if (!endsTurn)
            return;
        AwaitBrowserFrame();
        _turnStartMs = emscripten_get_now();
    }

    double FrameSeconds() const override { return SteppedFrameSeconds; }

    void Queue(const PlatformEvent& event) override
    {
        Host()["bot"].call<void>("dispatch", event.Type, event.Id, event.Position.x, event.Position.y);
    }

    WebRun& _run;
    double _turnStartMs = -TurnMs;
    int _frames = 0;
};

void Play(Playthrough& playthrough, const std::string& what)
{
    if (what.empty())
        return playthrough.PlayWholeGame();
    if (!what.starts_with("category/"))
        return playthrough.PlayScreen(ScreenName::Find(what));
    const auto& categories = Sight::Game().Categories();
    const auto* category = FindIf(categories, [&](const auto& c) { return "category/" + c->Name() == what; });
    if (!category)
        throw std::runtime_error("The game has no " + what);
    playthrough.PlayCategory(**category);
}

} // namespace

// Plays `what`: the whole game when it is empty, a category as "category/NAME", or a screen. Then hands the page the
// score, or null when the game did not start.
extern "C" EMSCRIPTEN_KEEPALIVE void PlayInBrowser(const char* contentFolder, const char* what)
{
    const WarningCount warnings;
    if (!lentRun || !lentRun->Start(contentFolder))
        return Host()["bot"].call<void>("finish", emscripten::val::null(), 0);
    BrowserDriver driver(*lentRun);
    driver.Step();
    Playthrough playthrough(driver);
    CallLogged([&] { Play(playthrough, what); });
    Host()["bot"].call<void>("finish", playthrough.Tally().ToJson(warnings.Value()), driver.Frames());
}

int main()
{
    WebProgram::SetStarter([](std::shared_ptr<Platform> platform, const std::string& content) {
        Resources::SetRoot(content);
        auto engine = std::make_unique<Engine>(std::move(platform), content);
        LaunchGame({});
        return engine;
    });
}

EMSCRIPTEN_BINDINGS(BrowserBot)
{
    emscripten::function(
        "lendRun", +[](WebRun* run) { lentRun = run; }, emscripten::allow_raw_pointers());
}
