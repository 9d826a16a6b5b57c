/*
 * Keeps process-wide state about the current GL context and offers helpers for building shader
 * programs and reporting errors. The display reports a context's start and end here, and
 * Handle::live() compares its stored number with the current one to tell whether an object can
 * still be used. The state is plain globals without locking, so it belongs to the thread that owns
 * the context.
 */
#include "platform/gfx/GlContext.h"

#include "platform/core/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include <string>
#include <vector>

namespace platform::gfx::gl {
namespace {
uint32_t liveContextId = 0;
uint32_t contextsStarted = 0;
// Not owned, and contextEnded() leaves it set, so the display must clear it before the pacer is
// destroyed.
FramePacer* boundPacer = nullptr;
int liveContextSamples = 0;
uint64_t textureUploadCount = 0;

uint32_t compile(GLenum type, const char* source, const std::string& what) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so text.data() is a valid empty string even when the driver
        // reports a log length of 0.
        std::vector<char> text(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, text.data());
        platform::log("gfx: shader " + what + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                      " does not compile: " + std::string(text.data()));
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

uint32_t currentContext() { return liveContextId; }
uint32_t contextStarted() {
    // The counter is not reset when a context ends, so a second context gets number 2 and handles
    // made in the first stay dead, even if GL reuses their ids.
    liveContextId = ++contextsStarted;
    return liveContextId;
}
void contextEnded() {
    liveContextId = 0;
    liveContextSamples = 0;
}
bool hasContext() { return liveContextId != 0; }

int contextSamples() { return liveContextSamples; }
void setContextSamples(int samples) { liveContextSamples = samples; }

FramePacer* framePacer() { return boundPacer; }
void setFramePacer(FramePacer* pacer) { boundPacer = pacer; }

uint64_t textureUploads() { return textureUploadCount; }
void countTextureUpload() { ++textureUploadCount; }

uint32_t buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& what) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, what);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, what);
    // Both stages are compiled before this check, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, text.data());
        platform::log("gfx: shader " + what + " does not link: " + std::string(text.data()));
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

bool checkError(const char* where) {
    if (!hasContext()) return false;
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) return false;
    char buf[64];
    std::snprintf(buf, sizeof buf, "0x%04x", static_cast<unsigned>(e));
    platform::log(std::string("gfx: GL error ") + buf + " at " + where);
    // GL may hold several error flags at once; clearing the rest keeps them from being blamed on a
    // later call site.
    while (glGetError() != GL_NO_ERROR) {}
    return true;
}

}  // namespace platform::gfx::gl
