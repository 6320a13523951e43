# The browser build's SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and FreeType: static libraries that
# scripts/web.sh builds with emscripten from Debian's source packages and installs into one
# prefix (passed as CMAKE_PREFIX_PATH). Nothing comes from emscripten's ports.
find_package(SDL2 REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
# SDL2_image decodes and writes PNG with its own stb_image and miniz copies, yet its package
# file asks for libpng whenever PNG is on; an empty PNG::PNG answers that.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
target_link_libraries(gw_sdl INTERFACE
  SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
  SDL2::SDL2-static freetype)
