/*
 * Captures standard error around three log calls and compares the whole text, so a silent-priority
 * message must leave no trace.
 */
#include <android/log.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

TEST(AndroidLog, WritesPriorityTagAndMessageToStandardError) {
    testing::internal::CaptureStderr();
    __android_log_print(ANDROID_LOG_ERROR, "VYN", "tid=%d: %s(%d)", 12, "Play", 3);
    // This call does no formatting, so %d stays literal, and the message's own newline is not
    // doubled.
    __android_log_write(ANDROID_LOG_INFO, "Tag", "plain %d\n");
    __android_log_write(ANDROID_LOG_SILENT, "Tag", "never");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "E/VYN: tid=12: Play(3)\nI/Tag: plain %d\n");
    EXPECT_GT(gettid(), 0);
}

}  // namespace
