/*
 * Finds pairs by augmenting paths: a seeker asks the owner of a wanted target to move on, which
 * may ask another in turn.
 */
#include "game/Matching.h"

Matching::Matching(std::vector<std::vector<int>> options, int targetCount)
    : _options(std::move(options)), _targets(_options.size(), None), _owners(targetCount, None)
{}

bool Matching::TryAssign(int seeker)
{
    // Each target is tried once per search, which keeps owners from asking each other in circles.
    std::vector<bool> visited(_owners.size());
    return Augment(seeker, visited);
}

void Matching::Assign(int seeker, int target)
{
    _owners.at(target) = seeker;
    _targets.at(seeker) = target;
}

bool Matching::Augment(int seeker, std::vector<bool>& visited)
{
    for (const int target : _options.at(seeker)) {
        if (visited.at(target))
            continue;
        visited[target] = true;
        // The owner must have moved to its new target before Assign overwrites its old one.
        if (_owners[target] == None || Augment(_owners[target], visited)) {
            Assign(seeker, target);
            return true;
        }
    }
    return false;
}
