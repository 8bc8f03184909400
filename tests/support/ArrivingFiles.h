#pragma once

#include "engine/storage/Resources.h"

#include <set>
#include <string>
#include <vector>

// Files of the content that arrive when the test says so, as a web page's do.
class ArrivingFiles final : public LateFiles {
public:
    std::set<std::string, std::less<>> OnTheirWay;
    // Of those on their way, the ones that the game has waited for long enough.
    std::set<std::string, std::less<>> NoLongerAwaited;

    bool Has(std::string_view path) override { return OnTheirWay.count(path) > 0; }
    bool Awaits(std::string_view path) override { return Has(path) && NoLongerAwaited.count(path) == 0; }
    // What the game said that its waits need, in order.
    std::vector<std::string> Needed;
    bool Need(std::string_view path) override
    {
        Needed.emplace_back(path);
        return Awaits(path);
    }
    bool Comes(std::string_view path) override { return Has(path); }
    float ArrivedShare() override { return OnTheirWay.empty() ? 1 : 0; }
    // Between the game's BeginWait and its EndWait.
    bool IsWaiting = false;
    void BeginWait() override { IsWaiting = true; }
    void EndWait() override { IsWaiting = false; }
};
