# How the web build's game (the target boxing) is linked into ringside.js and ringside.wasm.
# scripts/web puts them on the site with the page (web/) and the assets.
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
  "SHELL:--pre-js ${BOXING_WEB_SHELL}"
  # Smaller code for the same game, and a quicker start. WebGL's extensions are not all switched
  # on when the context is made (SDL's GLES2 renderer uses none; switching on each the browser
  # offers costs a phone tens of milliseconds at start), and the WebGL layer does not check each call for
  # the errors WebGL does not report itself (SDL asks for GL errors only when debugging GL).
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
  -sGL_TRACK_ERRORS=0
  # Binaryen's size optimisations once more over the whole program.
  -sBINARYEN_EXTRA_PASSES=-Oz)
