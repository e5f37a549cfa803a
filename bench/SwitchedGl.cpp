// The library's GL entry points, switched between the driver and empty functions. Each looks its driver function up
// once, by name, in the libraries loaded after the program.

#include "bench/SwitchedGl.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vyn::bench {
namespace {

// Starts as Real, so calls reach the driver until SetGlMode says otherwise. Each forwarder reads
// it afresh on every call, so a change takes effect from the next GL call on.
std::atomic<GlMode> g_mode{GlMode::Real};
std::atomic<uint64_t> g_drawCalls{0};
// The next texture name for the null mode. It starts at 1 because GL reserves 0 for the default
// texture, and glIsTexture in the null mode answers false for 0 alone. It only grows:
// glDeleteTextures does nothing in that mode, so no name comes back. It is not atomic, so
// null-mode glGenTextures calls must stay on one thread.
GLuint g_nextNullName = 1;

// RTLD_NEXT skips the program's own definitions and finds the next function of that name, which is
// the driver's. A plain lookup could find the forwarder that is asking, which would then call
// itself without end. The result is never null, so callers keep it in a static and call it
// unchecked.
template <typename Function>
Function Driver(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (found == nullptr) {
        // The OES functions lie behind eglGetProcAddress only.
        using Lookup = void (*(*)(const char*))();
        // This too has to be looked up with RTLD_NEXT, because the program defines its own
        // eglGetProcAddress below. That one answers glBindFramebufferOES with the forwarder, whose
        // `real` would then be itself. The static belongs to one instantiation of the template, so
        // the lookup runs once for each function signature that gets this far.
        static const auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "eglGetProcAddress"));
        if (lookup != nullptr) found = reinterpret_cast<void*>(lookup(name));
    }
    if (found == nullptr) {
        std::fprintf(stderr, "vyn-bench: the GL driver has no %s\n", name);
        // There is nothing to fall back on: returning null would only move the crash to the first
        // call through the pointer, where the name of the function is no longer known.
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

// Relaxed order is enough, since the mode guards no other data: a thread needs only the value
// itself. This runs on every GL call, so it has to stay cheap.
bool IsNull() {
    return g_mode.load(std::memory_order_relaxed) == GlMode::Null;
}

}  // namespace

// Switches where later calls go and nothing more. State set during the null mode is dropped, not
// replayed, so after a return to Real the driver still has the state it had at the switch, and
// textures named meanwhile have no image in it.
void SetGlMode(GlMode mode) {
    g_mode.store(mode, std::memory_order_relaxed);
}

GlMode CurrentGlMode() {
    return g_mode.load(std::memory_order_relaxed);
}

// The count is never reset, so the draws of a span are the difference of two readings: 1200 before
// and 1850 after make 650.
uint64_t DrawCalls() {
    return g_drawCalls.load(std::memory_order_relaxed);
}

}  // namespace vyn::bench

using vyn::bench::Driver;
using vyn::bench::IsNull;

// A forwarder that does nothing in the null mode.
#define VYN_GL_VOID(name, parameters, arguments)                               \
    extern "C" void GL_APIENTRY name parameters {                              \
        if (IsNull()) return;                                                  \
        static const auto real = Driver<void(GL_APIENTRY*) parameters>(#name); \
        real arguments;                                                        \
    }

// A forwarder that gives `nullResult` in the null mode.
#define VYN_GL_VALUE(type, name, parameters, arguments, nullResult)            \
    extern "C" type GL_APIENTRY name parameters {                              \
        if (IsNull()) return nullResult;                                       \
        static const auto real = Driver<type(GL_APIENTRY*) parameters>(#name); \
        return real arguments;                                                 \
    }

// In each forwarder the mode test stands before the static, so a driver function is looked up at
// its first call in the real mode, and one called only in the null mode need not exist in the
// driver. Here `real arguments` becomes real(array) and #name the string to look up. Parameters
// must repeat the GLES header's declaration, as both declare the same extern "C" function.
VYN_GL_VOID(glDisableClientState, (GLenum array), (array))
VYN_GL_VOID(glEnableClientState, (GLenum array), (array))
VYN_GL_VOID(glDisable, (GLenum cap), (cap))
VYN_GL_VOID(glEnable, (GLenum cap), (cap))
VYN_GL_VOID(glVertexPointer, (GLint size, GLenum type, GLsizei stride, const void* pointer),
            (size, type, stride, pointer))
VYN_GL_VOID(glColorPointer, (GLint size, GLenum type, GLsizei stride, const void* pointer),
            (size, type, stride, pointer))
VYN_GL_VOID(glTexCoordPointer, (GLint size, GLenum type, GLsizei stride, const void* pointer),
            (size, type, stride, pointer))
VYN_GL_VOID(glNormalPointer, (GLenum type, GLsizei stride, const void* pointer), (type, stride, pointer))
VYN_GL_VOID(glFogf, (GLenum pname, GLfloat param), (pname, param))
VYN_GL_VOID(glFogfv, (GLenum pname, const GLfloat* params), (pname, params))
VYN_GL_VOID(glColor4f, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
VYN_GL_VOID(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
VYN_GL_VOID(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
VYN_GL_VOID(glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))
VYN_GL_VOID(glTexEnvi, (GLenum target, GLenum pname, GLint param), (target, pname, param))
VYN_GL_VOID(glTexEnvfv, (GLenum target, GLenum pname, const GLfloat* params), (target, pname, params))
VYN_GL_VOID(glBindTexture, (GLenum target, GLuint texture), (target, texture))
VYN_GL_VOID(glPushMatrix, (void), ())
VYN_GL_VOID(glPopMatrix, (void), ())
VYN_GL_VOID(glMatrixMode, (GLenum mode), (mode))
VYN_GL_VOID(glLoadIdentity, (void), ())
VYN_GL_VOID(glLoadMatrixf, (const GLfloat* m), (m))
VYN_GL_VOID(glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
VYN_GL_VOID(glClear, (GLbitfield mask), (mask))
VYN_GL_VOID(glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
VYN_GL_VOID(glClearDepthf, (GLfloat depth), (depth))
VYN_GL_VOID(glTexImage2D,
            (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
             GLenum format, GLenum type, const void* pixels),
            (target, level, internalformat, width, height, border, format, type, pixels))
VYN_GL_VOID(glTexSubImage2D,
            (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format,
             GLenum type, const void* pixels),
            (target, level, xoffset, yoffset, width, height, format, type, pixels))
VYN_GL_VOID(glCompressedTexImage2D,
            (GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border,
             GLsizei imageSize, const void* data),
            (target, level, internalformat, width, height, border, imageSize, data))
VYN_GL_VOID(glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))
VYN_GL_VOID(glLineWidth, (GLfloat width), (width))
VYN_GL_VOID(glFlush, (void), ())
VYN_GL_VOID(glFinish, (void), ())
VYN_GL_VOID(glDepthMask, (GLboolean flag), (flag))
VYN_GL_VOID(glDepthFunc, (GLenum func), (func))
VYN_GL_VOID(glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))
VYN_GL_VOID(glAlphaFunc, (GLenum func, GLfloat ref), (func, ref))
VYN_GL_VOID(glBindFramebufferOES, (GLenum target, GLuint framebuffer), (target, framebuffer))
VYN_GL_VOID(glDeleteFramebuffersOES, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
VYN_GL_VOID(glDeleteRenderbuffersOES, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
VYN_GL_VALUE(GLenum, glGetError, (void), (), static_cast<GLenum>(GL_NO_ERROR))
VYN_GL_VALUE(GLboolean, glIsTexture, (GLuint texture), (texture),
             static_cast<GLboolean>(texture != 0 ? GL_TRUE : GL_FALSE))
VYN_GL_VALUE(const GLubyte*, glGetString, (GLenum name), (name), reinterpret_cast<const GLubyte*>(""))
VYN_GL_VALUE(GLenum, glCheckFramebufferStatusOES, (GLenum target), (target),
             static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_OES))

extern "C" void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // Counted before the mode test, so that the same scene gives the same number in both modes.
    // This extra step is why the two draw functions are written out and not made with VYN_GL_VOID.
    vyn::bench::g_drawCalls.fetch_add(1, std::memory_order_relaxed);
    if (IsNull()) return;
    static const auto real = Driver<void(GL_APIENTRY*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    real(mode, first, count);
}

extern "C" void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    // One call adds one, however many indices it draws, even none.
    vyn::bench::g_drawCalls.fetch_add(1, std::memory_order_relaxed);
    if (IsNull()) return;
    static const auto real = Driver<void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    real(mode, count, type, indices);
}

// Written out because the result goes through the pointer: a forwarder that merely returned in the
// null mode would leave the caller's array unset.
extern "C" void GL_APIENTRY glGenTextures(GLsizei n, GLuint* textures) {
    if (IsNull()) {
        // With the next name at 5 and n at 3, the caller gets 5, 6 and 7, and 8 is next. An n of
        // zero or less writes nothing.
        for (GLsizei i = 0; i < n; ++i) textures[i] = vyn::bench::g_nextNullName++;
        return;
    }
    static const auto real = Driver<void(GL_APIENTRY*)(GLsizei, GLuint*)>("glGenTextures");
    real(n, textures);
}

// The library takes the OES framebuffer functions from here; they must reach the forwarders above too.
extern "C" __eglMustCastToProperFunctionPointerType EGLAPIENTRY eglGetProcAddress(const char* name) {
    // The names answered with the program's own forwarders. A forwarder for another function that
    // is fetched by name needs a row here too: a name without one is answered by the driver, and
    // calls through that pointer ignore the mode.
    static const struct {
        const char* name;
        __eglMustCastToProperFunctionPointerType function;
    } kOwn[] = {
        {"glBindFramebufferOES", reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&glBindFramebufferOES)},
        {"glCheckFramebufferStatusOES",
         reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&glCheckFramebufferStatusOES)},
        {"glDeleteFramebuffersOES",
         reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&glDeleteFramebuffersOES)},
        {"glDeleteRenderbuffersOES",
         reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&glDeleteRenderbuffersOES)},
    };
    for (const auto& own : kOwn) {
        // The forwarder is returned in either mode, because it tests the mode at each call. A
        // pointer that the caller keeps therefore still follows a later SetGlMode. A null name
        // skips strcmp, which must not be given one, and goes on to the driver.
        if (name != nullptr && std::strcmp(name, own.name) == 0) return own.function;
    }
    using Lookup = __eglMustCastToProperFunctionPointerType(EGLAPIENTRY*)(const char*);
    // Calling eglGetProcAddress by name here would call this very function again; RTLD_NEXT
    // reaches the driver's.
    static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "eglGetProcAddress"));
    // Without an EGL library behind the program the answer is null, which is how EGL reports a
    // function it does not have.
    return real != nullptr ? real(name) : nullptr;
}
