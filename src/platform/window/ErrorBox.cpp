/*
 * Blocks in SDL's message box, without a parent window, and ignores its result.
 */
#include "platform/window/ErrorBox.h"

#include <SDL2/SDL.h>

namespace Platform {

void ShowErrorBox(const std::string& title, const std::string& text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace Platform
