# The web build's game: the SDL backend with its web parts (src/engine/sdl/web) instead of the
# desktop's (src/engine/sdl/desktop), linked into ringside.js and ringside.wasm. scripts/web
# puts them on the site with the page (web/) and the assets.
boxing_glob(SDL_SOURCES src/engine/sdl/*.cpp)
list(FILTER SDL_SOURCES EXCLUDE REGEX "/engine/sdl/desktop/")
add_library(boxing_sdl STATIC ${SDL_SOURCES})
target_link_libraries(boxing_sdl PUBLIC boxing_engine boxing_web_sdl PRIVATE boxing_warnings)

add_executable(boxing src/main.cpp)
target_link_libraries(boxing PRIVATE boxing_game boxing_sdl boxing_warnings)
set_target_properties(boxing PROPERTIES OUTPUT_NAME ringside SUFFIX ".js")
set(BOXING_WEB_SHELL "${CMAKE_SOURCE_DIR}/web/shell.js")
set_property(TARGET boxing APPEND PROPERTY LINK_DEPENDS "${BOXING_WEB_SHELL}")
# SDL's audio resumes the page's sound at the first touch with these. In a file, as the shell
# would read the names' "$" as its own.
set(BOXING_WEB_LIBRARY_FUNCS "${CMAKE_BINARY_DIR}/library-funcs.json")
file(WRITE "${BOXING_WEB_LIBRARY_FUNCS}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(boxing PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${BOXING_WEB_LIBRARY_FUNCS}"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_ringside_back_key\"]"
  "SHELL:--pre-js ${BOXING_WEB_SHELL}")
