#pragma once

#include "platform/templates/TemplateLibrary.h"

namespace Platform {

// Registers the readers of the platform's own components (widgets, layout,
// scroll list, animation) in a template library.
void RegisterWidgetReaders(TemplateLibrary& library);

} // namespace Platform
