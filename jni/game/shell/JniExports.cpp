/*
 * Connects the host's Java calls to one scene and one view, which are held in file-level pointers.
 * Render creates whichever is missing, passes on the latest surface size and touch scale, and runs
 * the scene through the view; quit tears both down, and a later render would build them again.
 * Size changes are only stored until the next render, while touch, pause and resume act at once on
 * the objects that exist and do nothing before then. Calls that open a HostFrame publish their
 * environment and activity class through the two globals for as long as they last.
 */
#include "game/shell/JniExports.h"

#include <GLES/gl.h>

#include "game/shell/MainScene.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"

// The library's top-level objects: made by the first render, deleted by quit.
namespace {

QelSceneBase* g_CurrentScene = nullptr;
QelView* g_CurrentView = nullptr;
int32_t g_SurfaceWidth = 0;
int32_t g_SurfaceHeight = 0;

// The environment and the activity class for the length of one call. The class is a local reference of the call's
// frame, so it is given back when the call ends and never outlives it; the environment belongs to the calling thread
// and is only valid during the call, so the one of an enclosing call (or none) comes back when it ends.
class HostFrame {
public:
    explicit HostFrame(JNIEnv* env) : enclosingEnv_(g_JNIEnv), enclosingActivity_(g_JNIActivity) {
        g_JNIEnv = env;
        g_JNIActivity = nullptr;
        if (env == nullptr) return;
        jclass activity = env->FindClass(kActivityClassName);
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed in
        // that state. It is cleared and the class stays null, so users of g_JNIActivity must
        // expect null.
        if (env->ExceptionCheck() != JNI_FALSE) {
            env->ExceptionClear();
            activity = nullptr;
        }
        g_JNIActivity = activity;
    }
    ~HostFrame() {
        // The reference is released through this call's own environment, so this has to come
        // before the enclosing pair is put back.
        if (g_JNIActivity != nullptr && g_JNIEnv != nullptr) g_JNIEnv->DeleteLocalRef(g_JNIActivity);
        g_JNIEnv = enclosingEnv_;
        g_JNIActivity = enclosingActivity_;
    }
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

private:
    JNIEnv* enclosingEnv_;
    jclass enclosingActivity_;
};

// Host touch actions beyond up are position updates.
int TouchActionOf(jint action) {
    // The unsigned comparison also catches negative actions: -1 becomes 0xFFFFFFFF, which is above
    // Up, and so maps to Other.
    return static_cast<uint32_t>(action) > static_cast<uint32_t>(TouchAction::Up) ? static_cast<int>(TouchAction::Other)
                                                                                  : static_cast<int>(action);
}

// Logical units per surface pixel along one side; 1 for an empty side.
float ReadScale(int logical, int32_t surface) {
    // A logical side of 480 on a surface side of 960 gives 0.5. The casts come before the
    // division, as integers would give 0 here.
    return surface > 0 ? static_cast<float>(logical) / static_cast<float>(surface) : 1.0f;
}

void CreateView() {
    g_CurrentView = new QelView();
    g_CurrentView->Initialize();
    g_CurrentView->ReSizeGLScene(g_SurfaceWidth, g_SurfaceHeight);
}

void CreateScene() {
    g_CurrentScene = new MainScene();
    g_CurrentScene->Initialize();
}

// The scene goes before the view that runs it. Both pointers are reset to null, which makes a
// second call harmless and tells render to create new objects.
void DeleteSceneAndView() {
    if (g_CurrentScene != nullptr) {
        g_CurrentScene->Finalize();
        delete g_CurrentScene;
        g_CurrentScene = nullptr;
    }
    if (g_CurrentView != nullptr) {
        g_CurrentView->Finalize();
        delete g_CurrentView;
        g_CurrentView = nullptr;
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_init(JNIEnv* env, jclass) {
    const HostFrame frame(env);
    return 0;
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit(JNIEnv* env, jclass) {
    const HostFrame frame(env);
    DeleteSceneAndView();
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(JNIEnv*, jclass, jint width,
                                                                                            jint height) {
    g_SurfaceWidth = width;
    g_SurfaceHeight = height;
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_pause(JNIEnv*, jclass) {
    if (g_CurrentScene != nullptr) g_CurrentScene->Suspend();
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_glrelease(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resume(JNIEnv*, jclass) {
    // A finger lifted while the game was paused may never be reported, so old touches are dropped
    // before the scene resumes.
    if (g_CurrentView != nullptr) g_CurrentView->touchPanel.Clear();
    if (g_CurrentScene != nullptr) g_CurrentScene->Resume();
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_touch(JNIEnv*, jclass, jint action,
                                                                                       jint pointer, jfloat x,
                                                                                       jfloat y) {
    if (g_CurrentView == nullptr) return;
    g_CurrentView->touchPanel.SetData(TouchActionOf(action), x, y, pointer);
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resetTouch(JNIEnv*, jclass) {
    if (g_CurrentView != nullptr) g_CurrentView->touchPanel.Clear();
}

JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render(JNIEnv* env, jclass) {
    const HostFrame frame(env);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (g_CurrentView == nullptr) CreateView();
    if (g_CurrentScene == nullptr) CreateScene();
    // Repeated on every render because sizeChange makes no GL call itself; a new size therefore
    // takes effect here, where the touch scale is worked out from the same numbers.
    g_CurrentView->ReSizeGLScene(g_SurfaceWidth, g_SurfaceHeight);
    g_CurrentView->touchPanel.readScale =
        fVector2{ReadScale(kLogicalWidth, g_SurfaceWidth), ReadScale(kLogicalHeight, g_SurfaceHeight)};
    g_CurrentView->Run(g_CurrentScene);
}

// XORs every byte in place with the low byte of value, so a second call with the same value
// restores the data. With value 0x141 the key is 0x41: 0x10 becomes 0x51, and then 0x10 again. A
// null or empty array is left alone.
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_encode(JNIEnv* env, jclass,
                                                                                        jbyteArray data, jint value) {
    if (env == nullptr || data == nullptr) return;
    const jsize length = env->GetArrayLength(data);
    if (length <= 0) return;
    jbyte* bytes = env->GetByteArrayElements(data, nullptr);
    if (bytes == nullptr) return;
    const auto key = static_cast<jbyte>(value & 0xFF);
    for (jsize i = 0; i < length; ++i) bytes[i] = static_cast<jbyte>(bytes[i] ^ key);
    // Mode 0 copies the changed bytes back to the Java array and frees the buffer; without this
    // call the result could be lost and the elements would leak.
    env->ReleaseByteArrayElements(data, bytes, 0);
}

JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_Initialize(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_Clear(JNIEnv*, jclass) {
    ClearKeyPad();
}

JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_OnPressKey(JNIEnv*, jclass, jint bits) {
    OnPressKeyPad(bits);
}

JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_OnReleaseKey(JNIEnv*, jclass, jint bits) {
    OnReleaseKeyPad(bits);
}

}  // extern "C"
