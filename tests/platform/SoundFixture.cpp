/*
 * Builds a real OpenSL ES chain for each test: SetUp picks the output and makes the engine and
 * mix, TryCreate attaches buffer queue players to that mix, and TearDown takes everything apart
 * again. The fixture owns the player objects through players_; a TestPlayer only borrows them, and
 * its interface pointers die with the object. Failed calls become gtest failures, except in
 * TryCreate, which returns the result so that a test can expect an error.
 */
#include "tests/platform/SoundFixture.h"

#include <algorithm>

namespace vyn::test {

SLuint32 TestPlayer::State() const {
    SLuint32 state = 0;
    EXPECT_EQ((*play)->GetPlayState(play, &state), SL_RESULT_SUCCESS);
    return state;
}

SLuint32 TestPlayer::Queued() const {
    SLAndroidSimpleBufferQueueState state{};
    EXPECT_EQ((*queue)->GetState(queue, &state), SL_RESULT_SUCCESS);
    return state.count;
}

SLuint32 TestPlayer::Played() const {
    SLAndroidSimpleBufferQueueState state{};
    EXPECT_EQ((*queue)->GetState(queue, &state), SL_RESULT_SUCCESS);
    // Index is a running position in buffers, not samples, while count is what still waits in the
    // queue.
    return state.index;
}

void TestPlayer::Enqueue(const std::vector<int16_t>& samples) const {
    // The queue wants bytes: 480 stereo frames are 960 samples, so 1920 bytes. OpenSL ES queues
    // buffers in place, so the vector has to outlive its playback.
    const auto size = static_cast<SLuint32>(samples.size() * sizeof(int16_t));
    ASSERT_EQ((*queue)->Enqueue(queue, samples.data(), size), SL_RESULT_SUCCESS);
}

void SoundFixture::SetUp() {
    // The call reports the output really selected, so ending up on another one stops the test
    // here.
    ASSERT_EQ(audio::SelectOutput(output_), output_);
    ASSERT_EQ(slCreateEngine(&engine_, 0, nullptr, 0, nullptr, nullptr), SL_RESULT_SUCCESS);
    ASSERT_EQ((*engine_)->Realize(engine_, SL_BOOLEAN_FALSE), SL_RESULT_SUCCESS);
    ASSERT_EQ((*engine_)->GetInterface(engine_, SL_IID_ENGINE, &engineItf_), SL_RESULT_SUCCESS);
    const SLInterfaceID ids[] = {SL_IID_ENVIRONMENTALREVERB};
    // The reverb is asked for but not required, so a mix without it is still accepted.
    const SLboolean required[] = {SL_BOOLEAN_FALSE};
    ASSERT_EQ((*engineItf_)->CreateOutputMix(engineItf_, &mix_, 1, ids, required), SL_RESULT_SUCCESS);
    ASSERT_EQ((*mix_)->Realize(mix_, SL_BOOLEAN_FALSE), SL_RESULT_SUCCESS);
}

void SoundFixture::TearDown() {
    // Players go before the mix they feed, and the engine goes last. The null checks matter
    // because gtest runs TearDown even when an assertion in SetUp stopped halfway.
    for (SLObjectItf player : players_) (*player)->Destroy(player);
    if (mix_) (*mix_)->Destroy(mix_);
    if (engine_) (*engine_)->Destroy(engine_);
    audio::SelectOutput(audio::Output::None);
}

SLresult SoundFixture::TryCreate(TestPlayer& player, SLuint32 channels, SLuint32 rateHz, SLuint32 buffers) {
    SLDataLocator_AndroidSimpleBufferQueue locator = {SL_DATALOCATOR_ANDROIDSIMPLEBUFFERQUEUE, buffers};
    // OpenSL ES takes the rate in millihertz: 44100 Hz is passed as 44100000.
    SLDataFormat_PCM format = {SL_DATAFORMAT_PCM,           channels, rateHz * 1000,
                               SL_PCMSAMPLEFORMAT_FIXED_16, 16,       SL_SPEAKER_FRONT_LEFT | SL_SPEAKER_FRONT_RIGHT,
                               SL_BYTEORDER_LITTLEENDIAN};
    SLDataSource source = {&locator, &format};
    SLDataLocator_OutputMix output = {SL_DATALOCATOR_OUTPUTMIX, mix_};
    SLDataSink sink = {&output, nullptr};
    const SLInterfaceID ids[] = {SL_IID_ANDROIDSIMPLEBUFFERQUEUE, SL_IID_PLAY, SL_IID_VOLUME};
    const SLboolean required[] = {SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE};
    SLresult result = (*engineItf_)->CreateAudioPlayer(engineItf_, &player.object, &source, &sink, 3, ids, required);
    if (result != SL_RESULT_SUCCESS) return result;
    // Recorded before Realize, so a player that fails in a later step is still destroyed in
    // TearDown.
    players_.push_back(player.object);
    SLObjectItf object = player.object;
    if ((result = (*object)->Realize(object, SL_BOOLEAN_FALSE)) != SL_RESULT_SUCCESS) return result;
    if ((result = (*object)->GetInterface(object, SL_IID_PLAY, &player.play)) != SL_RESULT_SUCCESS) return result;
    if ((result = (*object)->GetInterface(object, SL_IID_VOLUME, &player.volume)) != SL_RESULT_SUCCESS) return result;
    return (*object)->GetInterface(object, SL_IID_ANDROIDSIMPLEBUFFERQUEUE, &player.queue);
}

TestPlayer SoundFixture::Create(SLuint32 channels, SLuint32 rateHz) {
    TestPlayer player;
    // A failure is recorded but does not stop the test, and the returned player may then hold null
    // interfaces.
    EXPECT_EQ(TryCreate(player, channels, rateHz), SL_RESULT_SUCCESS);
    return player;
}

void SoundFixture::Destroy(TestPlayer& player) {
    // Forgetting the object first keeps TearDown from destroying it a second time; clearing the
    // handle drops the dead pointers.
    std::erase(players_, player.object);
    (*player.object)->Destroy(player.object);
    player = {};
}

std::vector<int16_t> Constant(std::size_t frames, std::initializer_list<int16_t> frame) {
    std::vector<int16_t> samples;
    samples.reserve(frames * frame.size());
    // The length of one frame sets the channel count: 3 frames of {1, -1} give 1, -1, 1, -1, 1,
    // -1.
    for (std::size_t i = 0; i < frames; ++i) samples.insert(samples.end(), frame);
    return samples;
}

}  // namespace vyn::test
