#pragma once

#include "celebrations/CelebrationGame.h"
#include "support/Play.h"

// A test of one mini-game's own rules, reached by winning a scene of the real game. Positions are in stage units.
class MiniGame : public Play {
protected:
    using Sound = SoundService::Sound;

    // Has the template's game use other values, given as a JSON object of fields. Comes before Open.
    void Adjust(const std::string& name, std::string_view fields);
    void Open(const std::string& name, bool withReward = false);

    Node& StageNode() const { return _game->GetNode(); }
    // The visible images whose sprite's name contains the text, in drawing order. A secret picture goes by its key.
    std::vector<Ref<Node>> Showing(std::string_view spriteName);
    int CountShowing(std::string_view spriteName) { return static_cast<int>(Showing(spriteName).size()); }
    // Since the game was opened.
    int Heard(Sound sound) const;
    bool IsRevealing() const;
    bool EndsWithin(Seconds limit);

    Vec2 ToWorld(Vec2 at) const;
    void PressAt(Vec2 at, int pointer = 0) { Press(ToWorld(at), pointer); }
    void MoveTo(Vec2 at, int pointer = 0) { Move(ToWorld(at), pointer); }
    void ReleaseAt(Vec2 at, int pointer = 0) { Release(ToWorld(at), pointer); }
    void TapAt(Vec2 at) { Tap(ToWorld(at)); }
    void HoldAt(Vec2 at, Seconds time);

private:
    Ref<CelebrationGame> _game;
    std::vector<Sound> _heard;
};
