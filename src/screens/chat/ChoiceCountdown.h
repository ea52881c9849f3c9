#pragma once

// IChoiceCountdown: what a chat's choice panel ("ChoicePanel",
// "FancyChoicePanel") tells the reminder shown over the other screens while
// a choice waits: how long until the story answers for the player.

#include <optional>

namespace Ossel {

class IChoiceCountdown {
public:
    virtual ~IChoiceCountdown() = default;
    // Seconds left before the default answer is taken; none while no
    // choice with a default waits.
    virtual std::optional<double> SecondsLeft() const = 0;
};

} // namespace Ossel
