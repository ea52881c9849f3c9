#pragma once

// The chapter jump of the bookmarks: the story starts over from the
// beginning of a reached chapter at the present game time. Every holder of
// story-state callbacks re-attaches on OnJumpProgress; the ending
// preferences are cleared, since a jump leaves any ending behind.

#include <string>

namespace Ossel {

// Rebuilds the story state entering `chapterId` (waiting on unless skip
// mode is set), closes the bookmarks and the bottom panel, saves the story
// and the unlocked chapters, fast-forwards to the next task and fades the
// music out. A chapter the tables do not know is logged and nothing changes.
void JumpToChapter(const std::string& chapterId);

} // namespace Ossel
