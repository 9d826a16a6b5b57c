# The layering test: every #include "folder/..." of a library's sources, and of a test program's,
# must name its own folder or a library it links (directly or through the libraries it links).
# Run as
#   cmake -DLAYERS=<build>/layers.txt [-DTEST_LAYERS=<build>/tests/test_layers.txt]
#         -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake
# It prints each include that breaks the layering and fails when there is one.

cmake_minimum_required(VERSION 3.25)

# Reads one "NAME|DIR|DEP,DEP..." record into name, dir and the list deps.
macro(read_record line)
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 name)
  list(GET parts 1 dir)
  list(LENGTH parts count)
  set(deps "")
  if(count GREATER 2)
    list(GET parts 2 deps)
    string(REPLACE "," ";" deps "${deps}")
  endif()
endmacro()

file(STRINGS ${LAYERS} lines)
set(targets "")
foreach(line ${lines})
  read_record("${line}")
  list(APPEND targets ${name})
  set(dir_${name} ${dir})
  set(deps_${name} ${deps})
endforeach()

# "platform" stands for every engine library.
set(deps_platform "")
foreach(t ${targets})
  if(t MATCHES "^platform_")
    list(APPEND deps_platform ${t})
  endif()
endforeach()

# What a library may use: itself and everything it links, all the way down.
function(reach target out)
  set(seen ${target})
  set(todo ${deps_${target}})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT t IN_LIST seen)
      list(APPEND seen ${t})
      list(APPEND todo ${deps_${t}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The library whose folder holds an included path (the longest folder that is a prefix).
function(owner path out)
  set(best "")
  set(bestLength 0)
  foreach(t ${targets})
    string(LENGTH "${dir_${t}}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${dir_${t}}/" AND length GREATER bestLength)
      set(best ${t})
      set(bestLength ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(broken 0)
set(checked 0)

# Checks one file of a library or test program whose reach is `allowed`; `game` is true for game
# code (and the tests of the game), which reaches the outside libraries only through the engine.
# A macro, so that it counts into the caller's totals.
macro(check_file file label allowed game)
  if(${game})
    # Game code reaches SDL, OpenGL, OpenAL, Bullet, Recast/Detour, SQLite and the browser
    # (emscripten) only through the engine, whether it writes <SDL.h> or "SDL.h".
    file(STRINGS ${file} backends
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|epoxy/|GL|AL/|bt|Bullet|Detour|Recast|sqlite3|emscripten)")
    foreach(inc ${backends})
      message("${label}: game code includes an engine backend directly: ${inc}")
      math(EXPR broken "${broken} + 1")
    endforeach()
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(inc ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${inc}")
    owner("${path}" used)
    math(EXPR checked "${checked} + 1")
    if(used AND NOT used IN_LIST ${allowed})
      message("${label} includes ${path}, but it does not link ${used}")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endmacro()

foreach(t ${targets})
  reach(${t} allowed)
  set(game FALSE)
  if(NOT t MATCHES "^platform")
    set(game TRUE)
  endif()
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${dir_${t}}/*.cpp ${SOURCE_DIR}/src/${dir_${t}}/*.h)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${SOURCE_DIR}/src ${f})
    owner("${rel}" home)
    if(NOT home STREQUAL t)
      continue()  # a file of a nested library (platform/core inside platform) is checked there
    endif()
    check_file(${f} "src/${rel} (${t})" allowed ${game})
    # The same game code runs on the desktop, in a phone's browser and on a phone: it never asks
    # which one it is on (the engine's platform layer does, and the executable's entry point).
    if(game AND NOT t STREQUAL "app")
      file(STRINGS ${f} platformChecks REGEX "__EMSCRIPTEN__|__ANDROID__|_WIN32|__APPLE__|__linux__")
      foreach(line ${platformChecks})
        message("src/${rel}: game code asks which platform it runs on: ${line}")
        math(EXPR broken "${broken} + 1")
      endforeach()
    endif()
  endforeach()
endforeach()

# Adds to the list named `var` the shared fixtures of tests/support that its files include,
# directly or through one another: a fixture's includes count as the including program's own.
function(with_support_headers var)
  set(all ${${var}})
  set(todo ${all})
  while(todo)
    list(POP_FRONT todo f)
    file(STRINGS ${f} supportIncludes REGEX "^[ \t]*#[ \t]*include[ \t]*\"support/[^\"]+\"")
    foreach(inc ${supportIncludes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${inc}")
      set(header ${SOURCE_DIR}/tests/${path})
      if(EXISTS ${header} AND NOT header IN_LIST all)
        list(APPEND all ${header})
        list(APPEND todo ${header})
      endif()
    endforeach()
  endwhile()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# A test program may include only what it links: "NAME|DIR|LINK,LINK..." a line, DIR below tests/.
# A test that links no engine library by name is a test of the game, held to the game's rules.
if(TEST_LAYERS)
  file(STRINGS ${TEST_LAYERS} testLines)
  foreach(line ${testLines})
    read_record("${line}")
    set(program ${name})
    set(deps_${program} ${deps})
    reach(${program} allowed)
    set(game TRUE)
    foreach(l ${deps})
      if(l MATCHES "^platform")
        set(game FALSE)
      endif()
    endforeach()
    file(GLOB_RECURSE files ${SOURCE_DIR}/tests/${dir}/*.cpp ${SOURCE_DIR}/tests/${dir}/*.h)
    with_support_headers(files)
    foreach(f ${files})
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
      check_file(${f} "${rel} (${program})" allowed ${game})
    endforeach()
  endforeach()
endif()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} includes break the layering (of ${checked} checked)")
endif()
message("${checked} includes checked; the layering holds")
message("1 passed, 0 failed")
