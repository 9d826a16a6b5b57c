# The browser build's libraries, under the same target names as the desktop's, so that the
# library lists of CMakeLists.txt stay the same. scripts/web-deps builds them from Debian's source
# packages into a cache and hands its folders in as CMAKE_FIND_ROOT_PATH; emscripten brings
# OpenGL ES 3 (WebGL 2), OpenAL and the browser's file systems.

if(NOT CMAKE_FIND_ROOT_PATH MATCHES "brambleguard-web/")
  message(FATAL_ERROR "the browser build's libraries are not given: scripts/web builds them and configures "
                      "this build; by hand, export BRAMBLEGUARD_WEB_DEPS=\"$(scripts/web-deps | paste -sd ';')\" first")
endif()

# A new set of library folders (a library rebuilt by a changed recipe): forget what was found in
# the old ones.
if(NOT "${CMAKE_FIND_ROOT_PATH}" STREQUAL "${BRAMBLEGUARD_WEB_DEPS_SEEN}")
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(v ${cached})
    if(NOT v STREQUAL "CMAKE_FIND_ROOT_PATH" AND ("${${v}}" MATCHES "brambleguard-web/" OR "${${v}}" MATCHES "-NOTFOUND$"))
      unset(${v} CACHE)
    endif()
  endforeach()
  set(BRAMBLEGUARD_WEB_DEPS_SEEN "${CMAKE_FIND_ROOT_PATH}" CACHE INTERNAL "The library folders last searched")
endif()

# What the browser's C++ library lacks, in headers of ours (see src/platform/web/compat).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
# A routine that hands over to another does so as a tail call (browsers have them since 2023).
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
# A broken save file or catalogue is an exception caught where it is read: catching is on in the
# code as in the link (emscripten's default ignores every catch).
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-mtail-call)

find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)

function(brambleguard_web_library target library)
  find_library(lib_${target} ${library} REQUIRED)
  add_library(${target} INTERFACE IMPORTED)
  target_link_libraries(${target} INTERFACE ${lib_${target}} ${ARGN})
endfunction()

# Header-only libraries, from the folder of links to the host's Debian headers.
find_path(WEB_HEADERS glm/glm.hpp REQUIRED)
foreach(target nlohmann_json::nlohmann_json glm::glm Boost::graph)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${WEB_HEADERS})
endforeach()
target_compile_definitions(glm::glm INTERFACE GLM_FORCE_PURE)

find_path(SDL2_INCLUDE SDL.h PATH_SUFFIXES SDL2 REQUIRED)
brambleguard_web_library(PkgConfig::SDL2 SDL2)
# Ahead of the SDL 1 headers that emscripten puts on every path.
target_include_directories(PkgConfig::SDL2 INTERFACE ${SDL2_INCLUDE} ${SDL2_INCLUDE}/..)
brambleguard_web_library(freetype_web freetype)
brambleguard_web_library(PkgConfig::SDL2_TTF SDL2_ttf PkgConfig::SDL2 freetype_web)
find_path(SDL2_TTF_INCLUDE SDL_ttf.h PATH_SUFFIXES SDL2 REQUIRED)
target_include_directories(PkgConfig::SDL2_TTF INTERFACE ${SDL2_TTF_INCLUDE})
# The browser has no libepoxy: a stand-in header of ours includes emscripten's GLES 3 headers.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/src/platform/web/gl)
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)

find_path(BULLET_INCLUDE_DIRS btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_COLLISION BulletCollision REQUIRED)
find_library(BULLET_DYNAMICS BulletDynamics REQUIRED)
find_library(BULLET_LINEAR_MATH LinearMath REQUIRED)
set(BULLET_LIBRARIES ${BULLET_DYNAMICS} ${BULLET_COLLISION} ${BULLET_LINEAR_MATH})

find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
find_path(RECAST_INCLUDE_DIR DetourCrowd.h PATH_SUFFIXES recastnavigation recast REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)

# The page loads the assets from a package beside it: the source tree's assets/ and the art,
# sounds and navigation meshes painted, synthesised and baked at build time by the native tools
# (scripts/web builds them in the release folder first).
set(BRAMBLEGUARD_WEB_BUILT_ASSETS "${CMAKE_SOURCE_DIR}/build/release/assets" CACHE PATH
    "The native build's generated assets, packed into the page")
set(BRAMBLEGUARD_WEB_ASSET_DIR "/assets")
set(BRAMBLEGUARD_WEB_BUILD_ASSET_DIR "/built-assets")
