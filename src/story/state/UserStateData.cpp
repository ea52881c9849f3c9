/*
 * Builds a detached snapshot of the live state, making new progress objects and copying the maps
 * by value.
 */
#include "story/state/UserStateData.h"

namespace Larkspur {

UserStateData UserStateDataRef::Copy() const
{
    UserStateData data;
    data.Progression.reserve(Progression.size());
    for (const auto& progress : Progression) data.Progression.push_back(std::make_shared<Progress>(*progress));
    // This compares pointers, not contents, because the anchor and first entry must stay one
    // object in the copy, or a change through one would miss the other.
    if (AnchorProgress && !Progression.empty() && AnchorProgress == Progression.front())
        data.AnchorProgress = data.Progression.front();
    else if (AnchorProgress)
        data.AnchorProgress = std::make_shared<Progress>(*AnchorProgress);
    data.States = States;
    data.Endings = Endings;
    data.CGs = CGs;
    data.Intimacies = Intimacies;
    data.GlobalVariables = GlobalVariables;
    return data;
}

} // namespace Larkspur
