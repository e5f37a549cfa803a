/*
 * Drives the static activity methods that a HostEnv offers to native code and checks what comes
 * back and what the host remembers. Each test builds its own HostEnv, so configuration, call
 * record and violations start afresh. Calls go in through the JNIEnv with the helpers of
 * HostCalls.h; the effects are read back on the host side from the record, the text entry or the
 * stop request. Each test ends by requiring an empty violation list, so a call that answers
 * correctly but breaks a JNI rule still fails.
 */
#include "host/HostEnv.h"
#include "tests/host/HostCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace host::testing;

// The values differ from one another, so an answer taken from the wrong field shows up as a
// mismatch. The battery level lies above 100 and has to come back as 150, not cut to a percentage.
host::ActivityConfig Configured() {
    host::ActivityConfig config;
    config.saveDirectory = "/tmp/saves";
    config.storageDirectory = "/tmp/data";
    config.packName = "data%d.pak";
    config.packCode = 0x5A;
    config.language = 7;
    config.tvDevice = true;
    config.batteryState = 3;
    config.batteryLevel = 150;
    return config;
}

// Signatures are JNI descriptors: parameter types in parentheses, then the return type, so
// "(ILjava/lang/String;Z)V" takes an int, a string and a boolean and returns nothing. A lookup
// matches name and descriptor together, so a change to either breaks the row.
TEST(Activity, OffersEveryStaticMethodTheLibraryLooksUp) {
    const struct {
        const char* name;
        const char* signature;
    } methods[] = {
        {"getLanguage", "()I"},
        {"getDataPathBytes", "()[B"},
        {"getStoragePathBytes", "()[B"},
        {"startDownload", "()V"},
        {"webTo", "(Ljava/lang/String;)V"},
        {"showPrivacyPolicy", "()V"},
        {"getPrivacyPolicyAlive", "()Z"},
        {"startCloud", "()V"},
        {"getCloudAlive", "()Z"},
        {"stopApp", "()V"},
        {"isDeviceAndroidTV", "()Z"},
        {"setDeviceAndroidTV", "(I)V"},
        {"getDeviceAndroidTV", "()I"},
        {"GetBatteryState", "()I"},
        {"GetBatteryLevel", "()I"},
        {"createEditText", "(Ljava/lang/String;I)V"},
        {"isEditTextExec", "()Z"},
        {"getEditText", "()Ljava/lang/String;"},
        {"playSound", "(ILjava/lang/String;Z)V"},
        {"stopSound", "(I)V"},
        {"http2data", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"isConnecting", "()Z"},
        {"isConnectSuccess", "()Z"},
        {"getConnectResultBuffer", "()[B"},
        {"getKeyEvent", "()I"},
        {"assignBackButton", "(I)V"},
        {"getPackFileName", "()[B"},
        {"GetFileCode", "()I"},
        {"drawFont", "(Ljava/lang/String;IFI)[I"},
        {"loadTexture", "([B)[I"},
        {"signIn", "()V"},
        {"signOut", "()V"},
        {"isOKAchievement", "()Z"},
        {"showAchievements", "()V"},
        {"unlockAchievement", "(Ljava/lang/String;)V"},
    };
    host::HostEnv host;
    // Method() clears the exception of a failed lookup, so the loop goes on and names each missing
    // method in a single run.
    for (const auto& m : methods) EXPECT_NE(Method(host.Env(), m.name, m.signature), nullptr) << m.name;
    // The streamed front() is evaluated only when the expectation fails, and then the list has an
    // entry; on an empty list it is not reached.
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(Activity, AnswersEachMethodByNameAndSignature) {
    host::HostEnv host(Configured());
    JNIEnv* env = host.Env();
    const struct {
        const char* name;
        const char* signature;
        jint expected;
    } ints[] = {{"getLanguage", "()I", 7},       {"GetFileCode", "()I", 0x5A},     {"GetBatteryState", "()I", 3},
                {"GetBatteryLevel", "()I", 150}, {"getDeviceAndroidTV", "()I", 1}, {"getKeyEvent", "()I", 0}};
    for (const auto& c : ints) EXPECT_EQ(CallInt(env, c.name, c.signature), c.expected) << c.name;
    EXPECT_TRUE(CallBoolean(env, "isDeviceAndroidTV"));
    EXPECT_EQ(CallBytesAsText(env, "getDataPathBytes"), "/tmp/saves");
    EXPECT_EQ(CallBytesAsText(env, "getStoragePathBytes"), "/tmp/data");
    EXPECT_EQ(CallBytesAsText(env, "getPackFileName"), "data%d.pak");
    // The configured tvDevice answered 1 above, so reading 0 afterwards proves that the setter
    // changes what the getter sees.
    CallVoid(env, "setDeviceAndroidTV", "(I)V", 0);
    EXPECT_EQ(CallInt(env, "getDeviceAndroidTV", "()I"), 0);

    // Config() reaches the live configuration, so a change made after construction affects the
    // next call. A cleared directory makes the method answer null, which CallBytesAsText turns
    // into "(null)".
    host.Config().saveDirectory.clear();
    EXPECT_EQ(CallBytesAsText(env, "getDataPathBytes"), "(null)");
    // Counts the call before the directory was cleared and the one after it. Each of them also
    // looked the method up, so lookups are not counted.
    EXPECT_EQ(host.Record().TimesCalled("getDataPathBytes"), 2);
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(Activity, PlatformScreensAreRecordedAndCloseAtOnce) {
    host::HostEnv host;
    JNIEnv* env = host.Env();
    // These five share the signature ()V, so one loop can start them all; the checks below rely on
    // startCloud, showPrivacyPolicy and stopApp having run here.
    for (const char* method : {"startCloud", "showPrivacyPolicy", "startDownload", "showAchievements", "stopApp"})
        CallVoid(env, method, "()V");
    // The screens count as closed as soon as the starting call returns, so native code that polls
    // until they are gone does not wait.
    EXPECT_FALSE(CallBoolean(env, "getCloudAlive"));
    EXPECT_FALSE(CallBoolean(env, "getPrivacyPolicyAlive"));
    EXPECT_TRUE(host.StopRequested());

    // This test makes the string outside any CallNative, so it deletes the local reference itself
    // once the call has returned.
    jstring url = env->NewStringUTF("https://example.org/help");
    CallVoid(env, "webTo", "(Ljava/lang/String;)V", url);
    env->DeleteLocalRef(url);
    EXPECT_EQ(host.Record().openedUrls, std::vector<std::string>{"https://example.org/help"});

    // The achievement state follows the sign-in: false at first, true after signIn, false again
    // after signOut. The unlock is made while signed in and stays in the record after signing out.
    EXPECT_FALSE(CallBoolean(env, "isOKAchievement"));
    CallVoid(env, "signIn", "()V");
    EXPECT_TRUE(CallBoolean(env, "isOKAchievement"));
    jstring id = env->NewStringUTF("first_steps");
    CallVoid(env, "unlockAchievement", "(Ljava/lang/String;)V", id);
    env->DeleteLocalRef(id);
    CallVoid(env, "signOut", "()V");
    EXPECT_FALSE(CallBoolean(env, "isOKAchievement"));
    EXPECT_EQ(host.Record().unlockedAchievements, std::vector<std::string>{"first_steps"});
    EXPECT_EQ(host.Record().TimesCalled("startCloud"), 1);
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(Activity, BackKeyEventsAreHandedOutOnceAndBackButtonValuesKept) {
    host::HostEnv host;
    JNIEnv* env = host.Env();
    host.PressBack();
    // Reading consumes the event: one press gives the key code once, and the next read gives 0,
    // the same answer as with no key pressed.
    EXPECT_EQ(CallInt(env, "getKeyEvent", "()I"), host::kBackKeyEvent);
    EXPECT_EQ(CallInt(env, "getKeyEvent", "()I"), 0);
    CallVoid(env, "assignBackButton", "(I)V", 1);
    CallVoid(env, "assignBackButton", "(I)V", 0);
    EXPECT_EQ(host.Record().backButtonValues.Kept(), (std::vector<int>{1, 0}));

    // Told once per update, the values of a long session are counted, but only the latest are kept.
    const std::size_t kept = host::RecentValues::kKept;
    // Adds 3 * kept values, alternating 0, 1, 0, 1, after the two already told; with the 7 below
    // the total is 3 * kept + 3.
    for (std::size_t update = 0; update < 3 * kept; ++update)
        CallVoid(env, "assignBackButton", "(I)V", static_cast<jint>(update % 2));
    CallVoid(env, "assignBackButton", "(I)V", 7);
    const host::RecentValues& values = host.Record().backButtonValues;
    // size() counts every value ever told, while Kept() holds the latest ones, oldest first.
    EXPECT_EQ(values.size(), 3 + 3 * kept);
    EXPECT_EQ(values.Kept().size(), kept);
    EXPECT_EQ(values.back(), 7);
    // Numbered from 0, the last kept values start at number 2 * kept + 3. Two values came before
    // the loop, so that is loop update 2 * kept + 1, which is odd and therefore told as 1.
    EXPECT_EQ(values.Kept().front(), 1);  // 2 * kept + 3 values ago
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(Activity, TextEntryStaysOpenUntilTheHostFinishesIt) {
    host::HostEnv host;
    JNIEnv* env = host.Env();
    jstring initial = env->NewStringUTF("Aria");
    CallVoid(env, "createEditText", "(Ljava/lang/String;I)V", initial, 6);
    env->DeleteLocalRef(initial);
    EXPECT_TRUE(CallBoolean(env, "isEditTextExec"));
    EXPECT_EQ(host.Entry().text, "Aria");
    // The limit of 6 comes from createEditText. "Ælfwyn" has six characters but seven bytes, as Æ
    // takes two, so a cut by bytes would lose the n.
    host.TypeText("Ælfwyn Thornbury");  // cut to six characters, not bytes
    host.FinishTextEntry();
    EXPECT_FALSE(CallBoolean(env, "isEditTextExec"));
    EXPECT_EQ(CallString(env, "getEditText"), "Ælfwyn");

    // With textEntryAnswer set, the entry is already finished when createEditText returns: no
    // TypeText or FinishTextEntry is needed, and getEditText gives the configured answer instead
    // of "Bo".
    host.Config().textEntryAnswer = "";
    jstring other = env->NewStringUTF("Bo");
    CallVoid(env, "createEditText", "(Ljava/lang/String;I)V", other, 8);
    env->DeleteLocalRef(other);
    EXPECT_FALSE(CallBoolean(env, "isEditTextExec"));
    EXPECT_EQ(CallString(env, "getEditText"), "");
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

}  // namespace
