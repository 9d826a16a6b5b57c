#pragma once
// The browser's stand-in for libepoxy's <epoxy/gl.h>: the OpenGL ES 3.0 functions of WebGL 2 come
// straight from emscripten's headers, so the drawing code includes the same header on every
// platform. A WebGL 2 context is always OpenGL ES 3.0, never desktop OpenGL.
#include <GLES3/gl3.h>

// False: the context is OpenGL ES (WebGL).
inline bool epoxy_is_desktop_gl() { return false; }
// The OpenGL ES version times ten: WebGL 2 is OpenGL ES 3.0.
inline int epoxy_gl_version() { return 30; }
