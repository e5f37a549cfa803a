/*
 * Declares the native entry points with C linkage, so that the Java virtual machine can find them
 * by their exported names, and the two globals through which native code reaches Java during a
 * call.
 */
#pragma once

#include <jni.h>

#include "qelFramework/host/HostBridge.h"

// The fourteen functions the host's activity and pad-input class call (JniExports.cpp). All run on the thread that
// calls render; nothing is locked. They are the library's only exports.

extern JNIEnv* g_JNIEnv;
// A local reference, valid only within the init, quit or render call that set it; it must not be
// stored. It is null when the class lookup failed.
extern jclass g_JNIActivity;

extern "C" {
// JNI builds these names from the Java package, class and method, with _1 standing for an
// underscore. Renaming any of them on one side only breaks the binding when the method is first
// called.
JNIEXPORT jint JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_init(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(JNIEnv* env, jclass cls,
                                                                                            jint width, jint height);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_pause(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_glrelease(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resume(JNIEnv* env, jclass cls);
// x and y are surface pixels; render supplies the scale to logical units.
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_touch(JNIEnv* env, jclass cls,
                                                                                       jint action, jint pointer,
                                                                                       jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resetTouch(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_encode(JNIEnv* env, jclass cls,
                                                                                        jbyteArray data, jint value);
JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_Initialize(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_Clear(JNIEnv* env, jclass cls);
// bits is a mask of key pad bits, passed on unchanged; MapKeyPadBits defines which game keys they
// give.
JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_OnPressKey(JNIEnv* env, jclass cls, jint bits);
JNIEXPORT void JNICALL Java_net_dravo_util_PadInput_OnReleaseKey(JNIEnv* env, jclass cls, jint bits);
}
