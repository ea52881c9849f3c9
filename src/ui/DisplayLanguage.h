#pragma once

// The display language as the panels read it. The splash screens of a
// later launch are built one frame before the language manager starts; they
// then take the language the manager is about to choose (the stored
// "Language" preference) instead of falling back to English.

#include "runtime/language/SystemLanguage.h"

namespace Ossel {

// The language manager's language once it started; before that the stored
// preference, else the phone's language. Always one of the six.
SystemLanguage DisplayLanguage();

// The phone's language (the notice is worded in it), one of the six.
SystemLanguage PhoneLanguage();

} // namespace Ossel
