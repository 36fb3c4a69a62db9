find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBS REQUIRED
    sdl2 SDL2_image SDL2_ttf openal sndfile theoradec ogg bullet pugixml fmt libutf8proc glm)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

include_directories(SYSTEM ${LIBS_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
set(OVIX_LIBRARIES ${LIBS_LINK_LIBRARIES} ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
add_link_options(LINKER:--as-needed)
