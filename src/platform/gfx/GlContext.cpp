#include "platform/gfx/GlContext.h"

#include "platform/core/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include <string>
#include <vector>

namespace platform::gfx::gl {
namespace {
uint32_t g_current = 0;
uint32_t g_counter = 0;
FramePacer* g_pacer = nullptr;
int g_samples = 0;
uint64_t g_textureUploads = 0;

uint32_t compile(GLenum type, const char* source, const std::string& what) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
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

uint32_t currentContext() { return g_current; }
uint32_t contextStarted() {
    g_current = ++g_counter;
    return g_current;
}
void contextEnded() {
    g_current = 0;
    g_samples = 0;
}
bool hasContext() { return g_current != 0; }

int contextSamples() { return g_samples; }
void setContextSamples(int samples) { g_samples = samples; }

FramePacer* framePacer() { return g_pacer; }
void setFramePacer(FramePacer* pacer) { g_pacer = pacer; }

uint64_t textureUploads() { return g_textureUploads; }
void countTextureUpload() { ++g_textureUploads; }

uint32_t buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& what) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, what);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, what);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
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
    while (glGetError() != GL_NO_ERROR) {}
    return true;
}

}  // namespace platform::gfx::gl
