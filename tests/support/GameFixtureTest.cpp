#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "qelFramework/host/HostBridge.h"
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

// A game's rolls do not depend on the rolls of the games that ran before it in the same process.
TEST(GameFixture, EachGameRollsTheSameSequence) {
    long first = 0;
    {
        vyn::test::GameFixture run;
        first = GetRand();
        for (int i = 0; i < 5; ++i) lrand48();
    }
    vyn::test::GameFixture run;
    EXPECT_EQ(GetRand(), first);
}

}  // namespace
