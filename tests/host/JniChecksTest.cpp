/*
 * Breaks JNI rules one by one and checks that the host notices. A violation is a line of text
 * added to a list; TakeViolations() hands the list over and empties it, so each check sees just
 * what happened since the last one. Code run through CallNative stands for one native call: its
 * name prefixes the messages, and leaks and pending exceptions are looked for when it returns.
 * ElementsAre compares the whole list in order, so an extra or missing report fails too.
 */
#include "host/HostEnv.h"
#include "tests/host/HostCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace host::testing;

TEST(JniChecks, UnknownMethodAndWrongSignatureAreReportedAndThrow) {
    host::HostEnv host;
    JNIEnv* env = host.Env();
    jclass activity = env->FindClass(host::kActivityClassName);
    // The method exists but returns an int, so the report can name the right signature. The
    // unknown name below has none to offer and gets a different message.
    EXPECT_EQ(env->GetStaticMethodID(activity, "getLanguage", "()J"), nullptr);
    EXPECT_TRUE(env->ExceptionCheck());
    // Each failed lookup throws. Without this the next JNI call would add a report of its own for
    // running with an exception pending, and the list below would not match.
    env->ExceptionClear();
    EXPECT_EQ(env->GetStaticMethodID(activity, "getWeather", "()I"), nullptr);
    env->ExceptionClear();
    jclass pad = env->FindClass(host::kPadInputClassName);
    // Methods belong to a class: getLanguage exists on the activity but is not found on the pad
    // class.
    EXPECT_EQ(env->GetStaticMethodID(pad, "getLanguage", "()I"), nullptr);
    env->ExceptionClear();
    EXPECT_EQ(env->FindClass("java/lang/Runtime"), nullptr);
    env->ExceptionClear();
    EXPECT_THAT(host.TakeViolations(),
                ElementsAre(HasSubstr("getLanguage looked up as ()J, but it is ()I"),
                            HasSubstr("has no static method getWeather ()I"),
                            HasSubstr("net/dravo/util/PadInput has no static method getLanguage"),
                            HasSubstr("unknown class java/lang/Runtime")));

    // A method called through the form of another return type is not run.
    const jmethodID drawFont = Method(env, "drawFont", "(Ljava/lang/String;IFI)[I");
    // drawFont returns an int array, so calling it through the int form yields 0, and the record
    // below shows that it did not run.
    EXPECT_EQ(env->CallStaticIntMethod(activity, drawFont, nullptr, 8, 8.0f, 0), 0);
    EXPECT_THAT(host.TakeViolations(), ElementsAre(HasSubstr("CallStaticIntMethod used for drawFont")));
    EXPECT_EQ(host.Record().TimesCalled("drawFont"), 0);
}

TEST(JniChecks, LocalReferencesLeftByANativeCallAreLeaks) {
    host::HostEnv host;
    // The class reference is dropped without being deleted, so it is still live when the call
    // returns.
    host.CallNative("render", [](JNIEnv* env) { env->FindClass(host::kActivityClassName); });
    EXPECT_THAT(host.TakeViolations(), ElementsAre("in render: 1 local reference(s) left when render returned: class " +
                                                   std::string(host::kActivityClassName)));

    host.CallNative("render", [](JNIEnv* env) {
        // One more than the 16 local references allowed at once. This gives two reports: one for
        // passing the limit and one on return for the 17 left over.
        for (int i = 0; i < 17; ++i) env->NewStringUTF("glyph");
    });
    const std::vector<std::string> seen = host.TakeViolations();
    // An assertion, since the next lines index into the list.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0], HasSubstr("more than 16 local references live at once"));
    EXPECT_THAT(seen[1], HasSubstr("17 local reference(s) left"));

    // Deleted in time, or within a frame of their own, they are no leak.
    host.CallNative("render", [](JNIEnv* env) {
        // Makes 40 references in all, but deletes each before making the next, so one is live at a
        // time.
        for (int i = 0; i < 40; ++i) env->DeleteLocalRef(env->NewStringUTF("glyph"));
        // The frame reserves room for 32, so 30 live references are within bounds although they
        // exceed the usual 16. Popping the frame frees them together; nullptr means that none is
        // carried out.
        env->PushLocalFrame(32);
        for (int i = 0; i < 30; ++i) env->NewStringUTF("glyph");
        env->PopLocalFrame(nullptr);
    });
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(JniChecks, AReferenceUsedAfterItsCallOrDeletionIsStale) {
    host::HostEnv host;
    // CallNative passes on what the function returns. A global reference may outlive the call,
    // which the local one it was made from may not.
    jclass kept = host.CallNative("init", [](JNIEnv* env) {
        jclass activity = env->FindClass(host::kActivityClassName);
        jclass global = static_cast<jclass>(env->NewGlobalRef(activity));
        env->DeleteLocalRef(activity);
        return global;
    });
    jclass stale = nullptr;
    host.CallNative("render", [&](JNIEnv* env) {
        stale = env->FindClass(host::kActivityClassName);
        env->DeleteLocalRef(stale);
        // Used after its deletion within the same call, so this is the first report expected
        // below.
        env->GetStaticMethodID(stale, "getLanguage", "()I");
        // The global reference from "init" still works in a later call and adds no report.
        EXPECT_NE(env->GetStaticMethodID(kept, "getLanguage", "()I"), nullptr);
    });
    host.CallNative("quit", [&](JNIEnv* env) {
        env->DeleteGlobalRef(kept);
        // The deletion ends the global reference as well; the report names its kind, so the two
        // cases can be told apart.
        env->GetStaticMethodID(kept, "getLanguage", "()I");
    });
    EXPECT_THAT(
        host.TakeViolations(),
        ElementsAre(HasSubstr("in render: GetStaticMethodID given a stale reference (local reference to class"),
                    HasSubstr("in quit: GetStaticMethodID given a stale reference (global reference to class")));
}

TEST(JniChecks, ElementsNotReleasedAndExceptionsLeftPendingAreReported) {
    host::HostEnv host;
    const uint8_t bytes[] = {1, 2, 3};
    jbyteArray array = host.NewByteArray(bytes);
    // The elements are taken and not given back, which is reported when "encode" returns.
    host.CallNative("encode", [&](JNIEnv* env) { env->GetByteArrayElements(array, nullptr); });
    host.CallNative("render", [](JNIEnv* env) {
        jclass activity = env->FindClass(host::kActivityClassName);
        // Two reports follow: the wrong signature at once, and on return the exception that nobody
        // cleared. That exception does not carry over into the next call.
        env->GetStaticMethodID(activity, "getLanguage", "(I)I");
        env->DeleteLocalRef(activity);
    });
    host.CallNative("render", [](JNIEnv* env) {
        jclass activity = env->FindClass(host::kActivityClassName);
        const jmethodID language = env->GetStaticMethodID(activity, "getLanguage", "()I");
        env->CallStaticIntMethod(activity, language);
        env->DeleteLocalRef(activity);  // allowed before the check
        // Breaks two rules at once: no exception check since CallStaticIntMethod, and a class
        // reference deleted one line above. Each is reported, the missing check first.
        env->GetStaticMethodID(activity, "getLanguage", "()I");
    });
    host.CallNative("render", [](JNIEnv* env) {
        // Leads to four reports: the unknown class, NewStringUTF called with an exception pending,
        // the string it still made left as a local reference, and the exception left pending on
        // return.
        env->FindClass("java/lang/Runtime");
        env->NewStringUTF("left unchecked");
    });
    host.CallNative("render", [](JNIEnv* env) { env->GetMethodID(nullptr, "run", "()V"); });
    // Ten reports from five calls, in the order 1, 2, 2, 4 and 1. At the end of a call, leaked
    // references are listed before a pending exception.
    EXPECT_THAT(host.TakeViolations(),
                ElementsAre("in encode: elements of byte[3] from GetByteArrayElements not released",
                            HasSubstr("in render: GetStaticMethodID: getLanguage looked up as (I)I"),
                            "in render: exception left pending: java/lang/NoSuchMethodError: getLanguage",
                            "in render: GetStaticMethodID called after CallStaticIntMethod without checking for an "
                            "exception",
                            HasSubstr("GetStaticMethodID given a stale reference"),
                            "in render: FindClass looked for unknown class java/lang/Runtime",
                            "in render: NewStringUTF called with an exception pending: "
                            "java/lang/NoClassDefFoundError: java/lang/Runtime",
                            HasSubstr("in render: 1 local reference(s) left"),
                            "in render: exception left pending: java/lang/NoClassDefFoundError: java/lang/Runtime",
                            "in render: GetMethodID called, which this host does not offer"));
}

TEST(JniChecks, ANativeCallChangesAHostArrayThroughReleasedElements) {
    host::HostEnv host;
    const uint8_t bytes[] = {0x00, 0x0F, 0xFF};
    jbyteArray array = host.NewByteArray(bytes);
    host.CallNative("encode", [&](JNIEnv* env) {
        jbyte* elements = env->GetByteArrayElements(array, nullptr);
        // Flips the bits of 0x5A: 0x00 becomes 0x5A, 0x0F becomes 0x55 and 0xFF becomes 0xA5.
        for (jsize i = 0; i < env->GetArrayLength(array); ++i) elements[i] = static_cast<jbyte>(elements[i] ^ 0x5A);
        // Mode 0 copies the elements back and frees them; the host sees the new bytes once this
        // has run.
        env->ReleaseByteArrayElements(array, elements, 0);
    });
    EXPECT_EQ(host.Bytes(array), (std::vector<uint8_t>{0x5A, 0x55, 0xA5}));
    host.CallNative("encode", [&](JNIEnv* env) {
        jbyte* elements = env->GetByteArrayElements(array, nullptr);
        elements[0] = 7;
        // JNI_ABORT frees the elements without copying back, so the 7 is lost and byte 0 stays
        // 0x5A.
        env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
        jbyte wide[4] = {};
        // Asks for bytes 1 .. 3 of an array whose last index is 2. This throws as well as being
        // reported, so the exception is cleared before the call ends.
        env->GetByteArrayRegion(array, 1, 3, wide);
        env->ExceptionClear();
    });
    EXPECT_EQ(host.Bytes(array)[0], 0x5A);
    EXPECT_THAT(host.TakeViolations(), ElementsAre(HasSubstr("GetByteArrayRegion given 1 + 3 outside byte[3]")));
    host.Release(array);
    EXPECT_TRUE(host.Bytes(array).empty());

    // An empty array's elements are released in every mode without touching its (absent) storage.
    jbyteArray empty = host.NewByteArray({});
    host.CallNative("encode", [&](JNIEnv* env) {
        for (const jint mode : {JNI_COMMIT, 0}) {
            jbyte* elements = env->GetByteArrayElements(empty, nullptr);
            // Even an empty array must give a pointer, since null would mean failure. The
            // assertion leaves the lambda, not the whole test.
            ASSERT_NE(elements, nullptr);
            env->ReleaseByteArrayElements(empty, elements, mode);
            // JNI_COMMIT copies back but keeps the elements, so a second release is needed to free
            // them; mode 0 has already done so.
            if (mode == JNI_COMMIT) env->ReleaseByteArrayElements(empty, elements, JNI_ABORT);
        }
    });
    EXPECT_TRUE(host.Bytes(empty).empty());
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(JniChecks, AnEnvironmentUsedOnAnotherThreadAnswersNothing) {
    host::HostEnv host;
    // Starts as a real class, so the null below must come from the call on the other thread.
    // join() makes it ready to read.
    jclass found = host.ActivityClass();
    std::thread([&] { found = host.Env()->FindClass(host::kActivityClassName); }).join();
    EXPECT_EQ(found, nullptr);
    EXPECT_THAT(host.TakeViolations(), ElementsAre("FindClass called on a thread that does not own this JNIEnv"));
}

TEST(JniChecks, StringsMustBeModifiedUtf8) {
    host::HostEnv host;
    JNIEnv* env = host.Env();
    // javaLength counts UTF-16 units: each Thai character is one, and a surrogate pair is two.
    // Modified UTF-8 writes a zero character as C0 80 and each surrogate as three bytes of its
    // own. The last two fields are not read for invalid rows.
    const struct {
        const char* bytes;
        bool valid;
        std::string_view utf8;
        jsize javaLength;
    } cases[] = {
        {"Ærin", true, "Ærin", 4},
        {"\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88", true, "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88", 3},
        {"a\xC0\x80z", true, std::string_view("a\0z", 3), 3},
        {"\xED\xA0\xBD\xED\xB8\x80", true, "\xF0\x9F\x98\x80", 2},  // a surrogate pair
        {"\xF0\x9F\x98\x80", false, "", 0},                         // four bytes: standard UTF-8 only
        {"\xC1\x81", false, "", 0},                                 // overlong
    };
    for (const auto& c : cases) {
        jstring string = env->NewStringUTF(c.bytes);
        EXPECT_EQ(host.TakeViolations().empty(), c.valid) << c.bytes;
        if (c.valid) {
            EXPECT_EQ(host.Text(string), c.utf8);
            EXPECT_EQ(env->GetStringLength(string), c.javaLength);
            // strlen works even for the row with a zero character, because its encoded form
            // contains no zero byte: a, C0, 80, z gives 4.
            EXPECT_EQ(env->GetStringUTFLength(string), static_cast<jsize>(std::strlen(c.bytes)));
        }
        env->DeleteLocalRef(string);
    }
    // Strings made by the host start from standard UTF-8, where four bytes are allowed. JNI then
    // reports the modified form: two surrogates of three bytes, 6 in all.
    jstring fromHost = host.NewString("\xF0\x9F\x98\x80");
    EXPECT_EQ(env->GetStringUTFLength(fromHost), 6);
}

}  // namespace
