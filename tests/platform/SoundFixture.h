// An engine and output mix on the capture output, and players made on them the way the library makes its own.
#ifndef VYN_TESTS_PLATFORM_SOUNDFIXTURE_H
#define VYN_TESTS_PLATFORM_SOUNDFIXTURE_H

#include <SLES/OpenSLES.h>
#include <SLES/OpenSLES_Android.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "vyn/AudioOutput.h"

namespace vyn::test {

struct TestPlayer {
    SLObjectItf object = nullptr;
    SLPlayItf play = nullptr;
    SLVolumeItf volume = nullptr;
    SLAndroidSimpleBufferQueueItf queue = nullptr;

    void SetState(SLuint32 state) const { ASSERT_EQ((*play)->SetPlayState(play, state), SL_RESULT_SUCCESS); }
    SLuint32 State() const;
    SLuint32 Queued() const;
    SLuint32 Played() const;
    void Enqueue(const std::vector<int16_t>& samples) const;
};

class SoundFixture : public ::testing::Test {
protected:
    explicit SoundFixture(audio::Output output = audio::Output::Capture) : output_(output) {}
    void SetUp() override;
    void TearDown() override;

    // A realized player of 16-bit PCM with every interface the library asks for; a mono one gets the stereo mask.
    SLresult TryCreate(TestPlayer& player, SLuint32 channels, SLuint32 rateHz, SLuint32 buffers = 6);
    TestPlayer Create(SLuint32 channels, SLuint32 rateHz);
    void Destroy(TestPlayer& player);

    SLObjectItf engine_ = nullptr;
    SLEngineItf engineItf_ = nullptr;
    SLObjectItf mix_ = nullptr;

private:
    audio::Output output_;
    std::vector<SLObjectItf> players_;
};

// `frames` frames of constant samples, interleaved.
std::vector<int16_t> Constant(std::size_t frames, std::initializer_list<int16_t> frame);

}  // namespace vyn::test

#endif
