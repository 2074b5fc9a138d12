#pragma once
// Whether this build may start threads of its own. The web build has none: its page must run
// from any static host, and threads there need a cross-origin isolated page. Where there are
// none, the work a thread would do is done on the game thread, in slices between frames.

namespace engine {

#ifdef BOXING_NO_THREADS
inline constexpr bool threadsAvailable = false;
#else
inline constexpr bool threadsAvailable = true;
#endif

}  // namespace engine
