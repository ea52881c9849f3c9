#pragma once

namespace Platform {

class EventSystem;
class FrameDriver;
class FrameRenderer;
class Window;

// The interactive main loop: reads the window's events (pointer and keys to
// the event system, focus, visibility and quit to the frame driver), runs a frame, shows
// it, and paces itself to the driver's target frame rate when the display does
// not. A frame the renderer found unchanged is not shown again; the loop then
// sleeps until an event comes or a still frame's interval has passed, so a
// still screen costs next to nothing while the clock, routines and input go
// on. Returns when the window is closed or the game asks to quit; the driver
// is shut down (focus lost, quit notice) before returning.
void RunWindowLoop(Window& window, FrameDriver& driver, EventSystem& events, FrameRenderer& renderer);

} // namespace Platform
