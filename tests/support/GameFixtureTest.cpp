#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;

// A frame's JNI misuse fails the test even when the test never asks for the problems.
TEST(GameFixture, AnUncheckedJniMisuseFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            GameFixture game;
            game.Step(2);
            game.Call("render", [](JNIEnv* env, jclass cls) {
                env->GetStaticMethodID(cls, "noSuchMethod", "()V");
                env->ExceptionClear();
            });
        },
        "noSuchMethod");
}

TEST(GameFixture, ProblemsThatTheTestTookDoNotFailItAgain) {
    GameFixture game;
    game.Step(2);
    game.Call("render", [](JNIEnv* env, jclass cls) { env->GetStaticMethodID(cls, "noSuchMethod", "()V"); });
    EXPECT_FALSE(game.Problems().empty());
}

}  // namespace
