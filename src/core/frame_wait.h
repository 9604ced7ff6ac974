// How long the window sleeps between frames: until the next change, within a display frame and half a second.
#pragma once

namespace dd::frame_wait {

// Frames come no closer than a display's refresh: nothing the screen shows moves faster than it can show.
inline constexpr int SHORTEST_MS = 16;
// Nor further apart than half a second: the rules count at most one second of production per frame (the rest
// of a longer one is taken for an absence), and a still game must not sleep through that.
inline constexpr int LONGEST_MS = 500;

// The wait before the next frame, in whole milliseconds, for a change due in this many seconds (infinite for
// none): rounded up, so the frame lands on the change and not just before it.
int ms_until(double seconds);

}  // namespace dd::frame_wait
