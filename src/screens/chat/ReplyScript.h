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

// Seconds after each typing step, one per piece of the reply.
std::vector<double> TypingDelays(const Larkspur::Storyboard::Response& response);

// From the start of typing to the moment the companions' answer counts:
// every wait around and between the pieces.
Larkspur::TimeSpan ReplyDuration(const Larkspur::Storyboard::Response& response);

// The reply that is not typed nor sent: the player stays silent.
bool IsIgnoreReply(const Larkspur::Storyboard::Response& response);

// The first `count` characters (code points) of a UTF-8 text.
std::string LeadingCharacters(const std::string& text, std::size_t count);
// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(const std::string& text);

} // namespace Ossel
