#pragma once

// How the input bar types one reply: which text appears in the input box in
// a language, the pauses between typing steps, how long typing and sending
// take on the story clock, and whether the reply is the silent "Ignore".

#include "runtime/language/SystemLanguage.h"
#include "story/storyboard/Decision.h"
#include "story/time/TimeSpan.h"

#include <string>
#include <vector>

namespace Ossel {

// The reply's own words in English and the two Chinese languages; the
// option's label in the other languages, whose reply files keep the
// English typing pieces.
std::string ReplyText(const Larkspur::Storyboard::Branch& branch, SystemLanguage language);

// How long typing one character takes: a quick thumb, slow enough to read
// the reply as it grows.
inline constexpr Larkspur::TimeSpan TypingPerCharacter = Larkspur::TimeSpan::FromMilliseconds(80);

// When the reply `shown` (its ReplyText) is typed from the start of typing:
// the moment each of its characters appears, one entry per character, and
// the moment it is sent. The characters come at the typing pace after the
// wait before input, each piece of the reply is followed by its pause, and
// the send follows the wait after input. Text that is not the pieces' own
// (an option label) is typed as one piece with all the pauses after it.
struct ReplyTiming {
    std::vector<double> CharacterSeconds;
    Larkspur::TimeSpan Send = Larkspur::TimeSpan::Zero();
};
ReplyTiming TypingTimes(const Larkspur::Storyboard::Response& response, const std::string& shown);

// From the start of typing to the moment the companions' answer counts:
// the typing, every wait around and between the pieces, and the wait
// before the answer.
Larkspur::TimeSpan ReplyDuration(const Larkspur::Storyboard::Response& response, const std::string& shown);

// The reply that is not typed nor sent: the player stays silent.
bool IsIgnoreReply(const Larkspur::Storyboard::Response& response);

// The first `count` characters (code points) of a UTF-8 text.
std::string LeadingCharacters(const std::string& text, std::size_t count);
// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(const std::string& text);

} // namespace Ossel
