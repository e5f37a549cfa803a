#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/HostEnv.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/input/TextInput.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs library code inside a native call of the stand-in activity, with the environment the host entry would store.
// Any JNI misuse fails the test.
class HostBridge : public ::testing::Test {
protected:
    // Hands back whatever the body returns. The environment stays in g_JNIEnv after the call,
    // until TearDown, so a test that wants none has to clear it itself.
    template <typename Body>
    decltype(auto) InRender(Body&& body) {
        return host.CallNative("render", [&](JNIEnv* env) {
            g_JNIEnv = env;
            return body();
        });
    }
    // A test that provokes a violation on purpose has to remove it with TakeViolations first, or
    // this check fails.
    void TearDown() override {
        g_JNIEnv = nullptr;
        EXPECT_THAT(host.Violations(), IsEmpty());
    }

    // GoogleTest builds a new fixture for each test, so settings and recorded calls do not carry
    // over.
    host::HostEnv host;
};

TEST_F(HostBridge, HostAnswersAreKeptWithinTheirRanges) {
    // 0 and 11 still pass through; 12 and -1 lie outside and become 1.
    const struct { int language, expected; } languages[] = {{0, 0}, {6, 6}, {11, 11}, {12, 1}, {-1, 1}};
    for (const auto& c : languages) {
        host.Config().language = c.language;
        EXPECT_EQ(InRender([] { return GetLanguageType(); }), c.expected) << c.language;
    }
    // Only the level is capped: 150 gives 100, while its state of 151 comes back unchanged.
    const struct { int level, expected; } levels[] = {{150, 100}, {100, 100}, {37, 37}};
    for (const auto& c : levels) {
        host.Config().batteryLevel = c.level;
        host.Config().batteryState = c.level + 1;
        EXPECT_EQ(InRender([] { return GetBatteryLevel(); }), c.expected);
        EXPECT_EQ(InRender([] { return GetBatteryState(); }), c.level + 1);
    }
    host.Config().tvDevice = true;
    EXPECT_TRUE(InRender([] { return IsDeviceAndroidTV(); }));
    InRender([] { SetDeviceAndroidTV(3); });
    EXPECT_EQ(InRender([] { return GetDeviceAndroidTV(); }), 3);
    EXPECT_FALSE(InRender([] { return GetCloudAlive() || GetPrivacyPolicyAlive(); }));
}

TEST_F(HostBridge, CallsReachTheActivityWithTheirArguments) {
    InRender([] {
        StartDownload();
        ShowPrivacyPolicy();
        StartCloud();
        OpenURL("https://example.org/a?b=c");
        playSound(4, "chime", true);
        stopSound(4);
        StopApp();
    });
    const host::ActivityRecord& record = host.Record();
    for (const char* method : {"startDownload", "showPrivacyPolicy", "startCloud", "stopApp"}) {
        EXPECT_EQ(record.TimesCalled(method), 1) << method;
    }
    EXPECT_THAT(record.openedUrls, ElementsAre("https://example.org/a?b=c"));
    ASSERT_EQ(record.soundsPlayed.size(), 1u);
    EXPECT_EQ(record.soundsPlayed[0].id, 4);
    EXPECT_EQ(record.soundsPlayed[0].name, "chime");
    EXPECT_TRUE(record.soundsPlayed[0].loop);
    EXPECT_THAT(record.soundsStopped, ElementsAre(4));
    EXPECT_TRUE(host.StopRequested());
}

TEST_F(HostBridge, TextOfAnyBytesReachesTheHostAsValidModifiedUtf8) {
    // Each byte that cannot be decoded becomes U+FFFD, the bytes EF BF BD, so two bad bytes give
    // two of them. The literal with 0xFF is split because the hex escape would otherwise take the
    // following b as another digit.
    const struct {
        const char* sent;
        std::string seen;
    } cases[] = {
        {"plain", "plain"},
        {"\xE5\x90\x8D", "\xE5\x90\x8D"},            // a three-byte character
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},  // beyond U+FFFF: a surrogate pair on the way
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                                                     // not UTF-8
        {"\xE5\x90", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut off before the terminator
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong NUL
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a lone surrogate
    };
    for (const auto& c : cases) InRender([&] { OpenURL(c.sent); });
    // Ends the test if a call was lost, because the loop below indexes the record by case number.
    ASSERT_EQ(host.Record().openedUrls.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(host.Record().openedUrls[i], cases[i].seen) << i;
}

TEST_F(HostBridge, DirectoriesComeFromTheHostAndBadAnswersChangeNothing) {
    host.Config().saveDirectory = "/data/save";
    host.Config().storageDirectory = "/data/files";
    // Given null, the call takes both the save and the storage directory from the host.
    InRender([] { SetWorkingDirectory(nullptr); });
    EXPECT_STREQ(g_SaveDirectory, "/data/save");
    EXPECT_STREQ(GetWorkingDirectory(), "/data/files");
    EXPECT_TRUE(g_IsSetWorkDirectory);

    char path[kPathSize];
    EXPECT_TRUE(CreateSaveWorkPath(path, "save.bin"));
    EXPECT_STREQ(path, "/data/save/save.bin");
    EXPECT_TRUE(CreateResourceFilePath(path, "data0.pak"));
    EXPECT_STREQ(path, "/data/files/data0.pak");

    host.Config().saveDirectory = "";  // answers null
    // The limit is tried from both sides: kPathSize characters are refused, and kPathSize - 1 just
    // fit with their terminator.
    host.Config().storageDirectory = std::string(kPathSize, 'x');
    EXPECT_EQ(InRender([] { return SetSaveDirectory(); }), 0);
    EXPECT_EQ(InRender([] { return SetStorageDirectory(); }), 0) << "a path without room for its terminator";
    host.Config().storageDirectory = std::string(kPathSize - 1, 'y');
    EXPECT_EQ(InRender([] { return SetStorageDirectory(); }), 1);
    EXPECT_EQ(std::strlen(g_WorkingDirectory), size_t{kPathSize - 1});
    // The null answer has left the earlier save directory in place.
    EXPECT_STREQ(g_SaveDirectory, "/data/save");

    // The working directory alone now fills a whole buffer, so even a name of one letter is too
    // much. The output becomes an empty string, not a cut path.
    EXPECT_FALSE(CreateAppWorkPath(path, "f")) << "a joined path longer than 255 bytes";
    EXPECT_STREQ(path, "");
}

TEST_F(HostBridge, WithoutAnEnvironmentWrappersGiveTheirDefaults) {
    g_JNIEnv = nullptr;
    EXPECT_EQ(GetLanguageType(), 1);
    EXPECT_EQ(GetBatteryLevel(), 0);
    EXPECT_FALSE(IsDeviceAndroidTV());
    OpenURL("x");
    // A failed read returns 0 and leaves the caller's buffer as it was.
    char out[8] = "keep";
    EXPECT_EQ(GetHostBytes("getPackFileName", out, sizeof out), 0);
    EXPECT_STREQ(out, "keep");
}

TEST_F(HostBridge, AnUnknownMethodIsReportedOnceAndCleared) {
    InRender([] {
        // JNI permits very few calls while an exception is pending, so one left behind by the
        // lookup would turn the next wrapper call into a further violation.
        CallHostVoid("noSuchMethod", "()V");
        // The exception of the failed lookup is gone: later calls are fine.
        EXPECT_EQ(GetLanguageType(), 1);
    });
    // Taking the list also empties it, which the check in TearDown relies on.
    EXPECT_THAT(host.TakeViolations(), ElementsAre(::testing::HasSubstr("has no static method noSuchMethod")));
}

TEST_F(HostBridge, TextEntryRunsUntilTheHostClosesIt) {
    QelTextInputControl input{};
    input.Initialize();
    EXPECT_TRUE(input.IsEndInput());
    EXPECT_EQ(input.GetText(), nullptr);
    EXPECT_EQ(InRender([&] { return input.StartInput("Rin", 6); }), 1);
    EXPECT_FALSE(input.IsEndInput());
    EXPECT_TRUE(host.Entry().open);
    EXPECT_EQ(host.Entry().text, "Rin");
    EXPECT_EQ(host.Entry().maxLength, 6);

    host.TypeText("\xE5\x90\x8D\xF0\x9F\x98\x80");  // two characters, the second beyond U+FFFF
    // Typing alone does not end the entry. Only the Update after FinishTextEntry sees it closed
    // and makes the text available.
    InRender([&] { input.Update(); });
    EXPECT_FALSE(input.IsEndInput()) << "still editing";
    host.FinishTextEntry();
    InRender([&] { input.Update(); });
    ASSERT_TRUE(input.IsEndInput());
    EXPECT_STREQ(input.GetText(), "\xE5\x90\x8D\xF0\x9F\x98\x80") << "back in the library's UTF-8";
    // Finalize drops the text, and the same object can start a new entry afterwards without
    // another Initialize.
    input.Finalize();
    EXPECT_EQ(input.GetText(), nullptr);

    // With an answer configured the entry closes without FinishTextEntry, so one Update is enough.
    // A null text means there is none, an empty one that nothing was typed.
    host.Config().textEntryAnswer = "";
    InRender([&] {
        input.StartInput("", 6);
        input.Update();
    });
    ASSERT_NE(input.GetText(), nullptr) << "an empty entry is an empty text";
    EXPECT_STREQ(input.GetText(), "");
    input.Finalize();
}

TEST_F(HostBridge, HttpConnectionPostsAndCopiesTheResult) {
    host.Config().httpSucceeds = true;
    host.Config().httpResult = "ok:42";
    QelHttpConnection connection{};
    connection.Initialize();
    connection.SetHost("https://example.org");
    connection.SetHost("");  // ignored
    connection.SetPath("/api");
    // The given length counts, not the terminator: the first three bytes of k=v&w are k=v.
    connection.SetRequestData("k=v&w", 3);
    connection.SetRequestMethod(QelHttpConnection::kRequestPost);
    InRender([&] { connection.StartConnect(); });
    // Starting does not finish the request; UpdateConnect collects the result.
    EXPECT_FALSE(connection.IsConnectEnd());
    InRender([&] { connection.UpdateConnect(); });
    ASSERT_TRUE(connection.IsConnectEnd());
    ASSERT_EQ(host.Record().httpRequests.size(), 1u);
    EXPECT_EQ(host.Record().httpRequests[0].address, "https://example.org/api");
    EXPECT_EQ(host.Record().httpRequests[0].data, "k=v");
    EXPECT_EQ(connection.GetLength(), 5);
    EXPECT_STREQ(connection.GetResponsData(), "ok:42");

    // The same connection runs again, so a failure must also drop the ok:42 of the first run.
    host.Config().httpSucceeds = false;
    InRender([&] {
        connection.StartConnect();
        connection.UpdateConnect();
    });
    EXPECT_EQ(connection.GetLength(), 0);
    EXPECT_EQ(connection.GetResponsData(), nullptr);
    connection.Finalize();
}

TEST(HostClock, MillisecondsTheDateAndRandomNumbers) {
    const int64_t now = GetCurrentTimeMillis();
    // A clock that counted seconds would be a thousand times too small to pass.
    EXPECT_GT(now, 1'600'000'000'000);
    const QelDate date = GetQelLocalDate();
    EXPECT_TRUE(date.hour >= 0 && date.hour < 24 && date.minute >= 0 && date.minute < 60);

    // This first call gets the one-time seeding, marked by g_IsRandInit, out of the way. Left
    // until later, it would replace the seed 5 and spoil the comparison.
    GetRand();
    srand48(5);
    const long next = lrand48();
    srand48(5);
    EXPECT_EQ(GetRand(0), 0);
    EXPECT_EQ(lrand48(), next) << "a range of 0 does not draw";
    // A range of n gives 0 to n - 1, so 1 leaves only 0. A negative range counts by its size: -5
    // gives 0 to 4.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GetRand(1), 0);
        const int value = GetRand(7);
        EXPECT_TRUE(value >= 0 && value < 7) << value;
        const int negative = GetRand(-5);
        EXPECT_TRUE(negative >= 0 && negative < 5) << negative;
    }
    EXPECT_TRUE(g_IsRandInit);

    // The result is a separate allocation that the caller gives back with _FREE.
    char* copy = ChangeFormatCStringToUTF8NS("\xE5\x90\x8D");
    EXPECT_STREQ(copy, "\xE5\x90\x8D");
    _FREE(copy);
}

}  // namespace
