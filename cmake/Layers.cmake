# The libraries of the game and of its engine, and the record of who may use whom.
#
# brambleguard_library(NAME DIR DEPS...) makes the static library NAME of every .cpp below src/DIR,
# linking DEPS. The libraries of this project among DEPS are recorded as NAME's layers; at the end
# of the configuration brambleguard_write_layers() writes the record to layers.txt in the build
# folder, where the layering test (tests/layering) reads it and checks each #include of each
# folder against it.

function(brambleguard_record_layer name dir)
  string(JOIN "," deps ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BRAMBLEGUARD_LAYERS "${name}|${dir}|${deps}")
endfunction()

function(brambleguard_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "src/${dir} holds no code: a library exists only once it does")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  brambleguard_record_layer(${name} ${dir} ${ARGN})
endfunction()

# Writes "NAME|DIR|DEP,DEP..." a line, keeping only the dependencies that are this project's own
# libraries (the interface library "platform" stands for every engine folder).
function(brambleguard_write_layers)
  get_property(layers GLOBAL PROPERTY BRAMBLEGUARD_LAYERS)
  set(names platform)
  foreach(entry ${layers})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 n)
    list(APPEND names ${n})
  endforeach()
  set(text "")
  foreach(entry ${layers})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 n)
    list(GET parts 1 d)
    list(GET parts 2 deps)
    string(REPLACE "," ";" deps "${deps}")
    set(own "")
    foreach(dep ${deps})
      if(dep IN_LIST names)
        list(APPEND own ${dep})
      endif()
    endforeach()
    string(JOIN "," own_text ${own})
    string(APPEND text "${n}|${d}|${own_text}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}")
endfunction()
