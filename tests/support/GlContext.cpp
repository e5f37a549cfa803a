/*
 * Makes an OpenGL ES context that needs no window and turns its colour buffer into top-down
 * pictures. Create and Destroy do the EGL work for the constructor, the destructor and Recreate;
 * if setup fails, the context handle stays empty, and IsValid shows it. The reading methods work
 * on whatever context is current on the calling thread, so with several contexts alive the wanted
 * one must be current. GL counts rows from the bottom, and both readers flip them.
 */
#include "tests/support/GlContext.h"

#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "content/ImageWriter.h"

namespace vyn::test {
namespace {

EGLDisplay SurfacelessDisplay() {
    // An extension function has to be looked up at run time; the static keeps the answer for later
    // contexts. Null means that this EGL lacks it, which is passed on as no display.
    static const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// The bytes 11 22 33 44 (hex, in R, G, B, A order) become 0x44112233. Alpha is widened before the
// shift, since an int could not hold 0x80 or more shifted by 24.
uint32_t FromRgba(const uint8_t* rgba) {
    return static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[0]) << 16 |
           static_cast<uint32_t>(rgba[1]) << 8 | rgba[2];
}

}  // namespace

GlContext::GlContext(int width, int height) : width_(width), height_(height) {
    Create();
}

GlContext::~GlContext() {
    Destroy();
}

void GlContext::Recreate() {
    Destroy();
    Create();
}

void GlContext::Create() {
    display_ = SurfacelessDisplay();
    // Recreate comes through here with the display already initialised; EGL then simply reports
    // success again.
    if (display_ == EGL_NO_DISPLAY || eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) {
        std::fprintf(stderr, "no surfaceless EGL display\n");
        return;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       16,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display_, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1) return;
    // eglCreateContext makes a context for the API bound on this thread, so the binding has to
    // come before it.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT ||
        eglMakeCurrent(display_, surface_, surface_, context_) != EGL_TRUE) {
        // Frees whichever of the surface and the context was made, so that a half-finished setup
        // leaves both handles empty.
        Destroy();
        return;
    }
    glViewport(0, 0, width_, height_);
}

void GlContext::Destroy() {
    if (display_ == EGL_NO_DISPLAY) return;
    // A current context is only marked for deletion when destroyed, so it is released from the
    // thread first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The cleared handles make a second Destroy harmless, as when the destructor follows a failed
    // Create.
    context_ = EGL_NO_CONTEXT;
    surface_ = EGL_NO_SURFACE;
}

std::vector<uint32_t> GlContext::ReadPixels() const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
    // The pack alignment is GL state that drawing code may have changed; at 8, a picture of odd
    // width would get 4 bytes of padding after each row and the indexing below would be off.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // In a picture 4 rows high, output row 0 comes from GL row 3 and output row 3 from GL row
        // 0.
        const uint8_t* row = &rgba[static_cast<size_t>(height_ - 1 - y) * width_ * 4];
        for (int x = 0; x < width_; ++x) pixels[static_cast<size_t>(y) * width_ + x] = FromRgba(row + 4 * x);
    }
    return pixels;
}

uint32_t GlContext::PixelAt(int x, int y) const {
    // Starts at zero, so a read that GL rejects gives 0.
    uint8_t rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return FromRgba(rgba);
}

void GlContext::SaveScreenshot(const std::string& name) const {
    const char* folder = std::getenv("VYN_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0') return;
    content::RgbaImage image{width_, height_, {}};
    // The image takes 0xRRGGBBAA words, so alpha moves from the top byte to the bottom: 0xFF102030
    // becomes 0x102030FF.
    for (const uint32_t argb : ReadPixels()) image.pixels.push_back(argb << 8 | argb >> 24);
    const content::Bytes png = content::WritePng(image);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace vyn::test
