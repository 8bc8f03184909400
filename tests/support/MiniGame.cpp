/*
 * Drives one mini-game for a test, from changing its template to counting its sounds. Adjust must
 * precede Open, because it relaunches the game.
 */
#include "support/MiniGame.h"

#include "celebrations/RewardReveal.h"
#include "engine/storage/Resources.h"
#include "playtest/CelebrationPlayer.h"

#include <nlohmann/json.hpp>

void MiniGame::Adjust(const std::string& name, std::string_view fields)
{
    const std::string path = "Templates/Celebrations/" + name + ".json";
    auto source = nlohmann::ordered_json::parse(Resources::Read(path).value());
    // Overwrites only the given fields of the first component and keeps its others.
    source.at("components").front().update(nlohmann::ordered_json::parse(fields));
    ReplaceContent(path, source.dump());
    Relaunch();
}

void MiniGame::Open(const std::string& name, bool withReward)
{
    _game = OpenCelebration(name, withReward);
    // Cleared after opening, so sounds from winning the scene are not counted.
    _heard.clear();
    SoundService::Played().Subscribe(*_game, [this](Sound sound) { _heard.push_back(sound); });
}

std::vector<Ref<Node>> MiniGame::Showing(std::string_view spriteName)
{
    return CelebrationPlayer(*this, *_game, nullptr).Showing(spriteName);
}

int MiniGame::Heard(Sound sound) const
{
    return static_cast<int>(std::count(_heard.begin(), _heard.end(), sound));
}

bool MiniGame::IsRevealing() const
{
    return !!Sight::FirstActive<RewardReveal>();
}

bool MiniGame::EndsWithin(Seconds limit)
{
    // The reference turns empty once the mini-game is gone, which marks its end.
    return WaitUntil([this] { return !_game; }, limit);
}

Vec2 MiniGame::ToWorld(Vec2 at) const
{
    // Stage positions count from the corner with the smallest coordinates, not from the node's
    // origin.
    return StageNode().TransformPoint(StageNode().Rect().Min() + at);
}

void MiniGame::HoldAt(Vec2 at, Seconds time)
{
    PressAt(at);
    Wait(time);
    ReleaseAt(at);
}
