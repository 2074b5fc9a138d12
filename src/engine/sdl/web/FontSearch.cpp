// The web page brings its own font: Debian's DejaVu Sans cut to the characters the game writes
// (scripts/web), fetched with the first screen's files (its licence is beside it on the site).

#include <system_error>

#include "engine/Log.h"
#include "engine/sdl/SdlFonts.h"

namespace engine::sdl {

std::filesystem::path findSansSerifFont(Logger& log) {
    const std::filesystem::path bundled = "/fonts/DejaVuSans.ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
    log.warn("text: the bundled font " + bundled.string() + " is missing");
    return {};
}

}  // namespace engine::sdl
