#pragma once

namespace Platform {

class EventSystem;
class FrameDriver;
class Window;

// The interactive main loop: reads the window's events (pointer and keys to
// the event system, focus and quit to the frame driver), runs a frame, shows
// it, and paces itself to the driver's target frame rate when the display does
// not. Returns when the window is closed or the game asks to quit; the driver
// is shut down (focus lost, quit notice) before returning.
void RunWindowLoop(Window& window, FrameDriver& driver, EventSystem& events);

} // namespace Platform
