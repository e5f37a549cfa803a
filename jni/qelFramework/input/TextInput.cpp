/*
 * Drives a text editor on the Java side over JNI. StartInput asks the host to open it, Update
 * polls until the host reports it closed and then copies its text, and ended tells the caller that
 * the text can be read.
 */
#include "qelFramework/input/TextInput.h"

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

void QelTextInputControl::Initialize() {
    x = y = w = h = 0;
    maxLength = 0;
    ended = true;
    text = nullptr;
}

void QelTextInputControl::Finalize() {
    // Initialize then nulls text, so GetText cannot hand out the freed block.
    _FREE(text);
    Initialize();
}

void QelTextInputControl::SetFieldRect(int left, int top, int width, int height) {
    x = left;
    y = top;
    w = width;
    h = height;
}

int QelTextInputControl::StartInput(const char* initial, int length) {
    maxLength = length;
    HostCall call("createEditText", "(Ljava/lang/String;I)V");
    if (call.ok()) {
        const jstring string = NewHostString(call.env(), initial);
        if (string != nullptr) {
            call.Void(string, static_cast<jint>(maxLength));
            // Local references otherwise pile up until control returns to Java.
            call.env()->DeleteLocalRef(string);
        }
    }
    ended = false;
    return 1;
}

void QelTextInputControl::Update() {
    // Once ended is set the host is no longer asked, so the text is fetched once per entry.
    if (ended || CallHostBoolean("isEditTextExec", "()Z") != JNI_FALSE) return;
    ended = true;
    // Selects the list for both the copy and the empty fallback below.
    const ScopedMemoryList longLived(kMemoryLongLived);
    // The text of an earlier entry stays with whoever took it; only the current one is freed by Finalize.
    HostCall call("getEditText", "()Ljava/lang/String;");
    const auto string = static_cast<jstring>(call.Object());
    text = CopyHostString(call.env(), string);
    if (string != nullptr) call.env()->DeleteLocalRef(string);
    if (text == nullptr) text = _STRDUP("");
}

int QelTextInputControl::EndInput() {
    return 1;
}
