/*
 * Keeps the frame position and hidden-frame bookkeeping shared by the PCM readers; positions are
 * stored with the leading trim already added.
 */
#include <algorithm>

#include "qelFramework/sound/PcmReader.h"

void QelLinearPCMReader::Initialize() {
    frames = 0;
    dataSize = 0;
    sampleRate = 0;
    bytesPerSample = 1;
    channels = 1;
    frameSize = 1;
    framePosition = 0;
    leadingTrim = 0;
    trailingTrim = 0;
    source = nullptr;
}

void QelLinearPCMReader::Release() {
    Close();
    Initialize();
}

void QelLinearPCMReader::Seek(int frame) {
    framePosition = frame + leadingTrim;
}

int QelLinearPCMReader::GetFramePosition() const {
    return framePosition;
}

void QelLinearPCMReader::SetAdjustCount(int lead, int trail) {
    leadingTrim = std::max(0, lead);
    trailingTrim = std::max(0, trail);
    // With 100 frames, lead 10 and trail 20, hidden is 30, which leaves 70 frames at positions 10
    // to 79.
    const auto hidden = static_cast<int32_t>(std::min<int64_t>(frames, int64_t{leadingTrim} + trailingTrim));
    frames -= hidden;
    dataSize -= hidden * frameSize;
    Seek(std::max(0, framePosition - leadingTrim));
}
