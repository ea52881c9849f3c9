// Trigger::TryParse on arbitrary cells: it succeeds, fails, or raises a StoryError (a
// malformed state check), and every parsed trigger has a canonical form.
#include "story/errors/StoryErrors.h"
#include "story/storyboard/Trigger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view cell(reinterpret_cast<const char*>(data), size);
    Larkspur::Storyboard::TriggerPtr trigger;
    try {
        if (!Larkspur::Storyboard::Trigger::TryParse(cell, trigger)) {
            if (trigger != nullptr) {
                std::abort();
            }
            return 0;
        }
    } catch (const Larkspur::StoryError&) {
        return 0;
    }
    if (trigger != nullptr && Larkspur::Storyboard::CanonicalForm(*trigger).size() < 2) {
        std::abort();
    }
    return 0;
}
