#include "engine/sdl/SdlMemory.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

void giveLargeBlocksBack() {
#if defined(__GLIBC__)
    // Blocks from this size on are mapped on their own: every image row buffer of a sheet is
    // far above it, a display-list node far below.
    constexpr int largeBlockBytes = 256 * 1024;
    // Setting the threshold also stops glibc from raising it after each large free.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine::sdl
