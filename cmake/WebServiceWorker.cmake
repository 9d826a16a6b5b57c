# Writes the page's service worker from its template: its cache is named after a digest of the
# game's files, so that each build is a new cache and a phone that had the old one takes the new.
#   cmake -DOUT=<build/web> -DTEMPLATE=<sw.js.in> -P cmake/WebServiceWorker.cmake
set(digests "")
foreach(f brambleguard.js brambleguard.wasm brambleguard.data loader.js index.html page.css)
  file(MD5 ${OUT}/${f} d)
  string(APPEND digests ${d})
endforeach()
string(MD5 BUILD_DIGEST "${digests}")
string(SUBSTRING ${BUILD_DIGEST} 0 12 BUILD_DIGEST)
configure_file(${TEMPLATE} ${OUT}/sw.js @ONLY)
