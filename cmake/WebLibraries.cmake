# The libraries of the web build, from the prefix scripts/setup-web builds them into.
# They are linked by their files: emcc reads -lSDL2_mixer and the like as its own ports,
# which it would try to download.
set(BOXING_WEB_LIBS "" CACHE PATH "Prefix holding the web build's libraries (scripts/setup-web prints it)")
if(NOT EXISTS "${BOXING_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "BOXING_WEB_LIBS must name the prefix scripts/setup-web built (got '${BOXING_WEB_LIBS}')")
endif()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${BOXING_WEB_LIBS}/include")

add_library(boxing_web_sdl INTERFACE)
target_include_directories(boxing_web_sdl INTERFACE "${BOXING_WEB_LIBS}/include/SDL2" "${BOXING_WEB_LIBS}/include")
# Dependants before what they depend on: ttf before freetype; SDL2 last.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image freetype SDL2)
  target_link_libraries(boxing_web_sdl INTERFACE "${BOXING_WEB_LIBS}/lib/lib${lib}.a")
endforeach()

# The game's try/catch: emscripten aborts on every throw unless exceptions are on. WebAssembly's
# own exceptions: smaller and quicker code than emulating them through JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The web build is made small: its code is fetched before the first frame. The game is compiled
# to LLVM bitcode like the libraries (scripts/setup-web), and the link optimises all of it as one
# program: what no path from main reaches goes, across the libraries' boundaries.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)
