// The JVM test's drawing surface: an OpenGL ES 1.1 context with a depth buffer on a pbuffer of Mesa's surfaceless
// platform, current on the thread that makes it, as a device's surface is for the thread that renders. One surface at a
// time; every call comes from that thread.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <jni.h>

#include <cstdint>
#include <vector>

namespace {

struct Surface {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    int width = 0;
    int height = 0;
};

Surface g_Surface;

EGLDisplay SurfacelessDisplay() {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

void Destroy() {
    Surface& s = g_Surface;
    if (s.display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (s.context != EGL_NO_CONTEXT) eglDestroyContext(s.display, s.context);
    if (s.surface != EGL_NO_SURFACE) eglDestroySurface(s.display, s.surface);
    s.context = EGL_NO_CONTEXT;
    s.surface = EGL_NO_SURFACE;
}

bool Create(int width, int height) {
    Destroy();
    Surface& s = g_Surface;
    s.display = SurfacelessDisplay();
    if (s.display == EGL_NO_DISPLAY || eglInitialize(s.display, nullptr, nullptr) != EGL_TRUE) return false;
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
    if (eglChooseConfig(s.display, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    s.surface = eglCreatePbufferSurface(s.display, config, surfaceAttributes);
    s.context = eglCreateContext(s.display, config, EGL_NO_CONTEXT, contextAttributes);
    if (s.surface == EGL_NO_SURFACE || s.context == EGL_NO_CONTEXT ||
        eglMakeCurrent(s.display, s.surface, s.surface, s.context) != EGL_TRUE) {
        Destroy();
        return false;
    }
    s.width = width;
    s.height = height;
    glViewport(0, 0, width, height);
    return true;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_vyn_jvm_GlSurface_create(JNIEnv*, jclass, jint width, jint height) {
    if (width < 1 || height < 1) return JNI_FALSE;
    return Create(width, height) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_vyn_jvm_GlSurface_destroy(JNIEnv*, jclass) {
    Destroy();
}

// The colour buffer as 0xAARRGGBB, rows from the top of the picture; null without a surface.
JNIEXPORT jintArray JNICALL Java_vyn_jvm_GlSurface_readPixels(JNIEnv* env, jclass) {
    const Surface& s = g_Surface;
    if (s.context == EGL_NO_CONTEXT) return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(s.width) * s.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> argb(static_cast<size_t>(s.width) * s.height);
    for (int y = 0; y < s.height; ++y) {
        const uint8_t* row = &rgba[static_cast<size_t>(s.height - 1 - y) * s.width * 4];
        for (int x = 0; x < s.width; ++x) {
            const uint8_t* p = row + 4 * x;
            const uint32_t pixel = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
            argb[static_cast<size_t>(y) * s.width + x] = static_cast<jint>(pixel);
        }
    }
    const jintArray array = env->NewIntArray(static_cast<jsize>(argb.size()));
    if (array == nullptr) return nullptr;
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(argb.size()), argb.data());
    return array;
}

// Calls back into Java and then makes a further JNI call without looking for an exception: the misuse that the JVM's
// checks must report, so that the test knows it would see the library make it.
JNIEXPORT void JNICALL Java_vyn_jvm_GlSurface_misuseJni(JNIEnv* env, jclass surfaceClass) {
    const jmethodID noop = env->GetStaticMethodID(surfaceClass, "noop", "()V");
    if (noop == nullptr) return;
    env->CallStaticVoidMethod(surfaceClass, noop);
    env->GetStaticMethodID(surfaceClass, "noop", "()V");
    env->ExceptionClear();
}

}  // extern "C"
