#pragma once

#include <vector>

// Pairs seekers with targets, one each, such as cells with kinds of item. A seeker takes the first of its options that
// is free or whose owner can move on to another, so whoever has a target never ends up without one.
class Matching {
public:
    static constexpr int None = -1;

    // For each seeker, the targets that it could take, best first.
    Matching(std::vector<std::vector<int>> options, int targetCount);

    bool TryAssign(int seeker);
    void Assign(int seeker, int target);
    // The seeker keeps what it has.
    void Pin(int seeker) { _options.at(seeker).clear(); }
    int TargetOf(int seeker) const { return _targets.at(seeker); }

private:
    bool Augment(int seeker, std::vector<bool>& visited);

    std::vector<std::vector<int>> _options;
    std::vector<int> _targets;
    std::vector<int> _owners;
};
