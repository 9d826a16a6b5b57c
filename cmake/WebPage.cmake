# The browser build: the engine's page library, the page itself (build/web/index.html with the
# game's brambleguard.js, .wasm and .data, the web app manifest, its icon and the service worker),
# and a headless build for Node (brambleguard-node.js) that runs scripts from standard input, to
# measure the game as WebAssembly beside the native build.

set(web_page_dir ${CMAKE_SOURCE_DIR}/src/platform/web/page)

brambleguard_library(platform_web platform/web platform_core)
target_link_libraries(platform INTERFACE platform_web)

# WebGL 2 only (OpenGL ES 3.0), memory that grows on demand, no threads (a plain static server
# cannot send the headers shared memory needs), the browser's storage for the data folder.
set(web_link_options
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=[FS,callMain,UTF8ToString]
  -sDISABLE_EXCEPTION_CATCHING=0)
set(web_assets
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${BRAMBLEGUARD_WEB_ASSET_DIR}"
  "SHELL:--preload-file ${BRAMBLEGUARD_WEB_BUILT_ASSETS}@${BRAMBLEGUARD_WEB_BUILD_ASSET_DIR}")
if(NOT EXISTS ${BRAMBLEGUARD_WEB_BUILT_ASSETS}/nav)
  message(FATAL_ERROR "the generated assets are missing in ${BRAMBLEGUARD_WEB_BUILT_ASSETS}: "
                      "scripts/web builds them with the release preset first")
endif()

target_link_options(brambleguard PRIVATE ${web_link_options} ${web_assets} -sENVIRONMENT=web -lidbfs.js
  -sINVOKE_RUN=0 "SHELL:--pre-js ${web_page_dir}/pre.js")
set_target_properties(brambleguard PROPERTIES SUFFIX ".js" LINK_DEPENDS ${web_page_dir}/pre.js)

# The page's files beside the game, copied whenever they change, with the e2e scripts (for
# ?script=tests/e2e/...); the service worker's cache is named after a digest of the game's files,
# so that a new build replaces the old one on the players' phones.
set(web_page_files index.html loader.js page.css manifest.webmanifest icon.svg icon-512.png)
file(GLOB web_scripts RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.script)
set(web_copies)
foreach(f ${web_page_files})
  list(APPEND web_copies ${web_page_dir}/${f}|${CMAKE_BINARY_DIR}/${f})
endforeach()
foreach(f ${web_scripts})
  list(APPEND web_copies ${CMAKE_SOURCE_DIR}/${f}|${CMAKE_BINARY_DIR}/${f})
endforeach()
set(web_outputs)
foreach(copy ${web_copies})
  string(REPLACE "|" ";" ends "${copy}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to} DEPENDS ${from} VERBATIM)
  list(APPEND web_outputs ${to})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DOUT=${CMAKE_BINARY_DIR} -DTEMPLATE=${web_page_dir}/sw.js.in
          -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  DEPENDS brambleguard ${web_outputs} ${web_page_dir}/sw.js.in ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)

# Headless under Node: the assets inside the module, scripts from standard input, for example
#   node build/web/brambleguard-node.js --headless --seed 7 --script - < tests/e2e/battle.script
add_executable(brambleguard_node ${CMAKE_SOURCE_DIR}/src/app/main/main.cpp)
target_link_libraries(brambleguard_node PRIVATE app)
string(REPLACE "--preload-file" "--embed-file" node_assets "${web_assets}")
target_link_options(brambleguard_node PRIVATE ${web_link_options} ${node_assets} -sENVIRONMENT=node
  "SHELL:--pre-js ${web_page_dir}/node-pre.js")
set_target_properties(brambleguard_node PROPERTIES OUTPUT_NAME brambleguard-node SUFFIX ".js"
  LINK_DEPENDS ${web_page_dir}/node-pre.js)
