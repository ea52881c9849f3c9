#pragma once

// Picks the value of the display language among the six; every other
// language (and none yet) takes the English one.

#include "runtime/language/SystemLanguage.h"

namespace Ossel {

template <class T>
const T& PerLanguage(SystemLanguage language, const T& english, const T& french, const T& german, const T& japanese,
                     const T& simplified, const T& traditional)
{
    switch (language) {
    case SystemLanguage::French:
        return french;
    case SystemLanguage::German:
        return german;
    case SystemLanguage::Japanese:
        return japanese;
    case SystemLanguage::ChineseSimplified:
        return simplified;
    case SystemLanguage::ChineseTraditional:
        return traditional;
    default:
        return english;
    }
}

} // namespace Ossel
