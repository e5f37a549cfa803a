/*
 * Holds one request and its answer in _MALLOC copies and leaves the transfer to Java. After
 * Initialize come the setters, then StartConnect; UpdateConnect has to be called repeatedly until
 * IsConnectEnd is true, and then GetResponsData and GetLength give the answer. The connecting flag
 * links these steps: StartConnect sets it, and UpdateConnect clears it once the host reports the
 * end.
 */
#include <cstring>
#include <string>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// A zero-terminated copy of size bytes in the long-lived list.
char* CopyBytes(const char* bytes, int size) {
    const ScopedMemoryList longLived(kMemoryLongLived);
    auto* copy = static_cast<char*>(_MALLOC(size + 1));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, bytes, static_cast<size_t>(size));
    copy[size] = '\0';
    return copy;
}

// The value is built before the old one is freed, so a setter may be given text from the very
// field it replaces. If the copy failed, the field becomes null.
void Replace(char*& field, char* value) {
    _FREE(field);
    field = value;
}

}  // namespace

// Drops the pointers without freeing them, so on an object in use it must follow the frees in
// Finalize. A new object needs it before the setters, which free the old values.
void QelHttpConnection::Initialize() {
    host = nullptr;
    path = nullptr;
    requestData = nullptr;
    requestLength = 0;
    method = kRequestGet;
    response = nullptr;
    responseLength = 0;
    connecting = false;
}

void QelHttpConnection::Finalize() {
    _FREE(host);
    _FREE(path);
    _FREE(requestData);
    _FREE(response);
    Initialize();
}

void QelHttpConnection::SetHost(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    Replace(host, CopyBytes(text, static_cast<int>(std::strlen(text))));
}

void QelHttpConnection::SetPath(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    Replace(path, CopyBytes(text, static_cast<int>(std::strlen(text))));
}

// Null or empty data leaves the earlier body in place.
void QelHttpConnection::SetRequestData(const char* data, int length) {
    if (data == nullptr || length <= 0) return;
    Replace(requestData, CopyBytes(data, length));
    requestLength = requestData != nullptr ? length : 0;
}

void QelHttpConnection::SetRequestMethod(REQUEST_TYPE value) {
    method = value;
}

void QelHttpConnection::StartConnect() {
    // Joined without a separator, so the path has to bring its own slash.
    const std::string address = std::string(host != nullptr ? host : "") + (path != nullptr ? path : "");
    Replace(response, nullptr);
    responseLength = 0;
    if (method == kRequestPost) {
        HostCall call("http2data", "(Ljava/lang/String;Ljava/lang/String;)V");
        if (call.ok()) {
            const jstring target = NewHostString(call.env(), address.c_str());
            const jstring body = NewHostString(call.env(), requestData != nullptr ? requestData : "");
            if (target != nullptr && body != nullptr) call.Void(target, body);
            if (target != nullptr) call.env()->DeleteLocalRef(target);
            if (body != nullptr) call.env()->DeleteLocalRef(body);
        }
    }
    connecting = true;
}

void QelHttpConnection::UpdateConnect() {
    if (!connecting || CallHostBoolean("isConnecting", "()Z") != JNI_FALSE) return;
    Replace(response, nullptr);
    responseLength = 0;
    if (CallHostBoolean("isConnectSuccess", "()Z") != JNI_FALSE) {
        HostCall call("getConnectResultBuffer", "()[B");
        const auto array = static_cast<jbyteArray>(call.Object());
        if (array != nullptr) {
            JNIEnv* env = call.env();
            const jsize length = env->GetArrayLength(array);
            jbyte* elements = length >= 0 ? env->GetByteArrayElements(array, nullptr) : nullptr;
            if (elements != nullptr) {
                response = CopyBytes(reinterpret_cast<const char*>(elements), length);
                responseLength = response != nullptr ? length : 0;
                // JNI_ABORT gives the buffer back without writing to the array, as the bytes were
                // only read.
                env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
            } else if (env->ExceptionCheck() != JNI_FALSE) {
                env->ExceptionClear();
            }
            env->DeleteLocalRef(array);
        }
    }
    // Cleared last, when response and its length are final; after a failed transfer they are null
    // and 0.
    connecting = false;
}

bool QelHttpConnection::IsConnectEnd() const {
    return !connecting;
}

void QelHttpConnection::CancelConnect() {}

int QelHttpConnection::GetLength() const {
    return responseLength;
}

// The object keeps ownership; the pointer must not be used after the next StartConnect or
// Finalize.
const char* QelHttpConnection::GetResponsData() const {
    return response;
}
