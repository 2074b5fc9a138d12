#include "engine/sdl/WindowProperties.h"

#include <cstdint>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace engine::sdl {

namespace {

constexpr char classInstance[] = "ringside";
constexpr char className[] = "Ringside";

void setUtf8Property(Display* display, Window window, Atom property, const std::string& text) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// _NET_WM_ICON: for each picture its width, its height, then its pixels as ARGB, one
// 32-bit value in each long of the property's data.
void setIcons(Display* display, Window window, const std::vector<SurfacePtr>& icons, Logger& log) {
    std::vector<unsigned long> data;
    for (const SurfacePtr& icon : icons) {
        SurfacePtr argb(SDL_ConvertSurfaceFormat(icon.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) {
            log.warn(std::string("video: an icon size left out: ") + SDL_GetError());
            continue;
        }
        data.push_back(static_cast<unsigned long>(argb->w));
        data.push_back(static_cast<unsigned long>(argb->h));
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                                    static_cast<std::ptrdiff_t>(y) * argb->pitch);
            data.insert(data.end(), row, row + argb->w);
        }
    }
    if (data.empty()) return;
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

}  // namespace

Uint32 hiddenUntilShown() { return SDL_WINDOW_HIDDEN; }

void showWindow(SDL_Window& window, const std::string& title, const std::vector<SurfacePtr>& icons, Logger& log) {
    if (!icons.empty()) SDL_SetWindowIcon(&window, icons.back().get());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        const Window xwindow = info.info.x11.window;
        const char* asked = SDL_getenv("SDL_VIDEO_X11_WMCLASS");
        if (asked == nullptr || *asked == '\0') {
            XClassHint hint{const_cast<char*>(classInstance), const_cast<char*>(className)};
            XSetClassHint(display, xwindow, &hint);
        }
        // With the atom made, SDL keeps to the Motif hints whenever it sets the border again.
        XInternAtom(display, "_MOTIF_WM_HINTS", False);
        XDeleteProperty(display, xwindow, XA_WM_TRANSIENT_FOR);
        // SDL writes WM_NAME in the locale's encoding, and leaves _NET_WM_NAME out for a title
        // the locale cannot hold.
        setUtf8Property(display, xwindow, XA_WM_NAME, title);
        setUtf8Property(display, xwindow, XInternAtom(display, "_NET_WM_NAME", False), title);
        setIcons(display, xwindow, icons, log);
        XFlush(display);
    }
    SDL_ShowWindow(&window);
}

}  // namespace engine::sdl
