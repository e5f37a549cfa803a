/*
 * Wraps JNI calls to the activity's static methods so that a test passes a name and gets back a
 * plain C++ value. Each Call helper finds the class, resolves the method through Method(), copies
 * the result out and deletes the local references it made, so repeated calls do not pile up
 * references. Nothing is cached between calls.
 */
#pragma once

// Calls into a HostEnv made the way the library makes them: look the method up, call, check for an exception.

#include "host/HostEnv.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

namespace host::testing {

inline jmethodID Method(JNIEnv* env, const char* name, const char* signature) {
    jclass activity = env->FindClass(kActivityClassName);
    jmethodID method = env->GetStaticMethodID(activity, name, signature);
    // A failed lookup leaves an exception pending, which would make the next JNI call a violation;
    // the caller learns of the failure from the null result alone. The method id is not a
    // reference, so it stays usable after the class reference is deleted.
    env->ExceptionClear();
    env->DeleteLocalRef(activity);
    return method;
}

template <typename... Args>
jint CallInt(JNIEnv* env, const char* name, const char* signature, Args... args) {
    jclass activity = env->FindClass(kActivityClassName);
    const jint value = env->CallStaticIntMethod(activity, Method(env, name, signature), args...);
    // The result is not needed, but the check is: the host reports a JNI call that follows a
    // Call...Method without one.
    env->ExceptionCheck();
    env->DeleteLocalRef(activity);
    return value;
}

// The signature is fixed at ()Z, so this serves methods without parameters.
template <typename... Args>
bool CallBoolean(JNIEnv* env, const char* name, Args... args) {
    jclass activity = env->FindClass(kActivityClassName);
    const jboolean value = env->CallStaticBooleanMethod(activity, Method(env, name, "()Z"), args...);
    env->ExceptionCheck();
    env->DeleteLocalRef(activity);
    return value != JNI_FALSE;
}

template <typename... Args>
void CallVoid(JNIEnv* env, const char* name, const char* signature, Args... args) {
    jclass activity = env->FindClass(kActivityClassName);
    env->CallStaticVoidMethod(activity, Method(env, name, signature), args...);
    env->ExceptionCheck();
    env->DeleteLocalRef(activity);
}

// The int array a method answers, or nothing for null.
template <typename... Args>
std::vector<int32_t> CallInts(JNIEnv* env, const char* name, const char* signature, bool* isNull, Args... args) {
    jclass activity = env->FindClass(kActivityClassName);
    auto array = static_cast<jintArray>(env->CallStaticObjectMethod(activity, Method(env, name, signature), args...));
    env->ExceptionCheck();
    std::vector<int32_t> values;
    // Tells a null answer from an empty array, as both return an empty vector. Callers who do not
    // care pass nullptr.
    if (isNull != nullptr) *isNull = array == nullptr;
    if (array != nullptr) {
        values.resize(static_cast<std::size_t>(env->GetArrayLength(array)));
        jint* elements = env->GetIntArrayElements(array, nullptr);
        std::copy(elements, elements + values.size(), values.begin());
        // The elements were only read, so JNI_ABORT frees them without copying anything back.
        env->ReleaseIntArrayElements(array, elements, JNI_ABORT);
        env->DeleteLocalRef(array);
    }
    env->DeleteLocalRef(activity);
    return values;
}

inline std::string CallBytesAsText(JNIEnv* env, const char* name) {
    jclass activity = env->FindClass(kActivityClassName);
    auto array = static_cast<jbyteArray>(env->CallStaticObjectMethod(activity, Method(env, name, "()[B")));
    env->ExceptionCheck();
    std::string text;
    if (array != nullptr) {
        text.resize(static_cast<std::size_t>(env->GetArrayLength(array)));
        // The region call copies straight into the string, so there are no elements to release.
        // The length comes from the array, and zero bytes inside it are kept.
        env->GetByteArrayRegion(array, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        env->DeleteLocalRef(array);
    }
    env->DeleteLocalRef(activity);
    // The reference is already deleted here; its pointer is merely compared with null. "(null)"
    // keeps a null answer apart from an empty array.
    return array == nullptr ? "(null)" : text;
}

// A null string and an empty one both come back as "". The text stays in JNI's modified UTF-8 and
// is not converted.
inline std::string CallString(JNIEnv* env, const char* name) {
    jclass activity = env->FindClass(kActivityClassName);
    auto string =
        static_cast<jstring>(env->CallStaticObjectMethod(activity, Method(env, name, "()Ljava/lang/String;")));
    env->ExceptionCheck();
    std::string text;
    if (string != nullptr) {
        const char* chars = env->GetStringUTFChars(string, nullptr);
        text.assign(chars, static_cast<std::size_t>(env->GetStringUTFLength(string)));
        env->ReleaseStringUTFChars(string, chars);
        env->DeleteLocalRef(string);
    }
    env->DeleteLocalRef(activity);
    return text;
}

}  // namespace host::testing
