#pragma once
// The process's allocator and the pictures it holds. Decoded images and textures are
// buffers of several MiB; glibc would keep them resident after they are freed (its
// threshold for giving large blocks straight back to the system rises after the first
// such free), so a screen change would leave the last screen's pixels in memory.

namespace engine::sdl {

// Large blocks always come from, and go back to, the system. Call once, early.
void giveLargeBlocksBack();
// Hands freed memory at the top of the heaps back to the system (after a screen change).
void returnFreedMemory();

}  // namespace engine::sdl
