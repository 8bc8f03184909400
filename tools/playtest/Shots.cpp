#include "playtest/Shots.h"

#include "celebrations/CelebrationGame.h"
#include "celebrations/RewardReveal.h"
#include "engine/base/Printable.h"
#include "playtest/Bot.h"
#include "playtest/Harness.h"
#include "playtest/Sight.h"

namespace {

// A run of the game that has come to the screen.
class Shoot final : public Harness {
public:
    Shoot(const RunOptions& options, const ScreenName& screen, const std::string& folder)
        : Harness(options), _stem(screen.Text)
    {
        std::replace(_stem.begin(), _stem.end(), '/', '-');
        _stem = folder + "/" + _stem;
        Launch();
        screen.Open(*this);
    }

    void Save(const std::string& moment = {}) { SaveScreenshot(_stem + (moment.empty() ? "" : "-" + moment) + ".png"); }

    // Answers how many frames that took. `midway` is the frame at which to take a picture.
    int PlayToReveal(int midway = -1)
    {
        int frames = 0;
        Bot(*this).PlayCelebration([&] {
            if (++frames == midway)
                Save("mid");
            return !!Sight::FirstActive<RewardReveal>();
        });
        if (!Sight::FirstActive<RewardReveal>())
            throw std::runtime_error(Printable(_stem) + ": the celebration ended without revealing its reward");
        return frames;
    }

private:
    std::string _stem;
};

void ShootScene(Shoot&& shoot)
{
    shoot.Save("empty");
    Bot(shoot).WinScene();
    // The confetti has fallen, and the celebration is yet to start.
    shoot.Wait(2.55s);
    shoot.Save("filled");
}

// The middle is known only once the game has been played to its end, so it is played twice.
void ShootCelebration(const RunOptions& options, const ScreenName& screen, const std::string& folder)
{
    int frames = -1;
    for (const bool isRehearsal : {true, false}) {
        Shoot shoot(options, screen, folder);
        shoot.Wait(1.5s);
        if (isRehearsal) {
            frames = shoot.PlayToReveal();
            continue;
        }
        shoot.Save("start");
        shoot.PlayToReveal(std::max(frames / 2, 1));
        shoot.Wait(1.1s);
        shoot.Save("reveal");
    }
}

} // namespace

void TakeShots(const RunOptions& options, const ScreenName& screen, const std::string& folder)
{
    if (screen.Type == ScreenName::Kind::Page)
        Shoot(options, screen, folder).Save();
    else if (screen.Type == ScreenName::Kind::Scene)
        ShootScene(Shoot(options, screen, folder));
    else
        ShootCelebration(options, screen, folder);
}
