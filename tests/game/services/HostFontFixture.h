#pragma once

#include "host/HostEnv.h"
#include "qelFramework/graphics/Font.h"
#include "tests/game/services/Drawing2DFixture.h"

namespace vyn::test {

// A DrawingFixture of 640 x 384 (one pixel a logical unit) whose game draws text with the host's font at size 16,
// in language 1, blending by alpha; the memory lists keep account from before the surface is made until after it is
// gone. A test's TearDown releases its own things, then calls ReleaseFont, then frees what the font may still have
// drawn with, then HostFontFixture::TearDown.
class HostFontFixture : public DrawingFixture {
protected:
    HostFontFixture();

    void SetUp() override;
    void TearDown() override;
    void ReleaseFont();

    // Runs `call` as the host's render thread does, where the font's host calls are allowed.
    template <typename Call>
    void AsHost(Call&& call) {
        host.CallNative("render", [&](JNIEnv*) { call(); });
    }

    host::HostEnv host;
    QelFont font;
};

}  // namespace vyn::test
