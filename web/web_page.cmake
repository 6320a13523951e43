# The web page: app/web_main.cpp linked with the game into goopwell.js + goopwell.wasm, the
# assets and the font packed into goopwell.data, and web/shell.html as index.html. All of it
# lands in ${GW_WEB_SITE_DIR} (build-web/site by scripts/web.sh).
set(GW_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page's files go")
set(GW_WEB_FONT "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf" CACHE FILEPATH
    "The pixel font packed into the page (Debian's fonts-misaki)")
option(GOOPWELL_WEB_ADS "Advertising in the page (only with a real advertising service built in)" OFF)

if(NOT GOOPWELL_WEB_ADS)
  target_compile_definitions(gw_core PUBLIC GW_ADS_ENABLED=0)
endif()

add_executable(goopwell app/web_main.cpp)
target_compile_options(goopwell PRIVATE ${GW_WARNINGS})
target_link_libraries(goopwell PRIVATE gw_game gw_sdl)
set(GW_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
target_link_options(goopwell PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  -sEXIT_RUNTIME=0
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # JavaScript helpers that SDL's browser backends call (what emscripten's own SDL port adds).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${GW_WEB_DIR}/sdl_js_helpers.json"
  -lidbfs.js
  "--pre-js=${GW_WEB_DIR}/goopwell_web.js"
  "--shell-file=${GW_WEB_DIR}/shell.html"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--preload-file=${GW_WEB_FONT}@/fonts/misaki_gothic.ttf")
set_target_properties(goopwell PROPERTIES
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${GW_WEB_SITE_DIR}"
  LINK_DEPENDS "${GW_WEB_DIR}/goopwell_web.js;${GW_WEB_DIR}/shell.html")
# The page's address is the folder: index.html beside goopwell.js.
add_custom_command(TARGET goopwell POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${GW_WEB_SITE_DIR}/goopwell.html" "${GW_WEB_SITE_DIR}/index.html")
