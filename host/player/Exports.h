/*
 * Declares JNI entry points with C linkage, so that their symbols keep the exact names JNI derives
 * from the Java class and method. Each takes a jclass rather than an object, as static native
 * methods do.
 */
#pragma once

// The native methods of the activity and of the pad-input class, as the Java side declares them. The player reaches
// the library through these and nothing else.

#include <jni.h>

extern "C" {
// `_1` is JNI's escape for an underscore in a Java name, so `android_1googleplay` stands for
// `android_googleplay`.
jint Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_init(JNIEnv* env, jclass cls);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit(JNIEnv* env, jclass cls);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(JNIEnv* env, jclass cls, jint width,
                                                                          jint height);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_pause(JNIEnv* env, jclass cls);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_glrelease(JNIEnv* env, jclass cls);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resume(JNIEnv* env, jclass cls);
// TouchPointers supplies the pointer indices 0 and 1.
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_touch(JNIEnv* env, jclass cls, jint action, jint pointer,
                                                                     jfloat x, jfloat y);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resetTouch(JNIEnv* env, jclass cls);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render(JNIEnv* env, jclass cls);
void Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_encode(JNIEnv* env, jclass cls, jbyteArray data,
                                                                      jint value);
void Java_net_dravo_util_PadInput_Initialize(JNIEnv* env, jclass cls);
void Java_net_dravo_util_PadInput_Clear(JNIEnv* env, jclass cls);
// PadState::TakeChange gathers newly held bits into one mask, `pressed`, and those let go into
// `released` for OnReleaseKey.
void Java_net_dravo_util_PadInput_OnPressKey(JNIEnv* env, jclass cls, jint bits);
void Java_net_dravo_util_PadInput_OnReleaseKey(JNIEnv* env, jclass cls, jint bits);
}
