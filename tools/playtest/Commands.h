#pragma once

#include "playtest/RunOptions.h"
#include "playtest/ScreenName.h"

// Without names, all of them.
std::vector<ScreenName> FindScreens(const RunOptions& options, const std::vector<std::string>& names);

// The subcommands of the playtest program. Each answers whether all went well, which a logged warning rules out.

bool ListScreens(const RunOptions& options);
bool OpenScreen(const RunOptions& options, const std::string& screen);
// Without screens, all of them.
bool ShootScreens(const RunOptions& options, const std::vector<std::string>& screens, const std::string& folder);
// Without a screen, the whole game. The last line of the output is the score, also after a failure.
bool PlayGame(const RunOptions& options, const std::string& screen);
// One line of JSON for each scene and celebration named, or for all of them: see LayoutFigures.
bool ReportLayout(const RunOptions& options, const std::vector<std::string>& screens);
// Random input for so many frames, after which the bot must still be able to win a scene.
bool RunMonkey(const RunOptions& options, std::int64_t frames);
