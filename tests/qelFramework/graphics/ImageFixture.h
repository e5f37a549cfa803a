#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/ImageWriter.h"
#include "host/HostEnv.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/ByteArray.h"
#include "tests/qelFramework/graphics/RendererFixture.h"

namespace vyn::test {

// The renderer's context with the activity standing behind the host calls; every test runs as one render call and
// fails on any misuse of JNI.
class ImageTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        g_JNIEnv = host.Env();
        g_JNIActivity = host.ActivityClass();
    }

    void TearDown() override {
        EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
        g_JNIEnv = nullptr;
        g_JNIActivity = nullptr;
        RendererTest::TearDown();
    }

    template <typename Call>
    void AsHost(Call&& call) {
        host.CallNative("render", [&](JNIEnv*) { call(); });
    }

    // A borrowed view of the bytes, as file loading would hand them over.
    static bytearray View(std::vector<uint8_t>& bytes) {
        return bytearray{bytes.data(), static_cast<int32_t>(bytes.size()), 0};
    }

    host::HostEnv host;
};

}  // namespace vyn::test
