#pragma once

#include <EGL/egl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vyn::test {

// An OpenGL ES 1.1 context with a depth buffer on an off-screen surface of Mesa's surfaceless platform, current on
// the thread that made it. Tests draw into it with the real driver and read the pixels back.
class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool IsValid() const { return context_ != EGL_NO_CONTEXT; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Destroys the context and makes a new one of the same size, as a device does when it loses its surface.
    void Recreate();

    // The colour buffer as 0xAARRGGBB words, rows from the top of the picture.
    std::vector<uint32_t> ReadPixels() const;
    // One pixel, counted from the top left, as 0xAARRGGBB.
    uint32_t PixelAt(int x, int y) const;
    // Writes the colour buffer to <name>.png in the folder named by VYN_SCREENSHOT_DIR, when that is set, so that a
    // person can look at what a test drew. Does nothing otherwise.
    void SaveScreenshot(const std::string& name) const;

private:
    void Create();
    void Destroy();

    int width_;
    int height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace vyn::test
