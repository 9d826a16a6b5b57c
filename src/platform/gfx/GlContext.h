#pragma once
// Book-keeping for OpenGL ES objects. GPU copies of meshes and textures are made lazily on first
// draw; each remembers the context it was made in, so one that outlives its context (a texture
// freed after the window closed, or in a headless run that never had one) is simply forgotten
// instead of being deleted through a dead context.
#include <cstdint>
#include <string>

namespace platform::gfx {
class FramePacer;
}

namespace platform::gfx::gl {

// A number that changes whenever a context starts or ends; 0 while there is none.
uint32_t currentContext();
// Called by the display when its context becomes current (returns the new number) or goes away.
uint32_t contextStarted();
void contextEnded();
bool hasContext();

// A GL object name tied to the context it belongs to.
struct Handle {
    uint32_t id = 0;
    uint32_t context = 0;
    // True when the object exists in the current context.
    bool live() const { return id != 0 && context != 0 && context == currentContext(); }
};

// Samples per pixel of the current context's window (0: no multisampling, or no context).
int contextSamples();
void setContextSamples(int samples);

// The frame book-keeping of the window whose context is current (set by the display); nullptr
// while there is none, and then no frame is ever in flight.
FramePacer* framePacer();
void setFramePacer(FramePacer* pacer);

// Texture uploads (whole pictures or changed parts) made since the process started.
uint64_t textureUploads();
void countTextureUpload();

// Compiles and links a program from GLSL ES sources; 0 (and a log line naming `what`) on failure.
uint32_t buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& what);
// Logs and clears any pending GL error, naming `where`; true when there was one.
bool checkError(const char* where);

}  // namespace platform::gfx::gl
