#pragma once

#include <cstdint>

#include "qelFramework/memory/ByteArray.h"

// Image bodies decoded by the host's loadTexture "([B)[I" into texture memory (blocks of the texture list, owned by
// the caller). A host answer that is null or shorter than its sizes fails the decode. GL thread (ImageDecode.cpp).

// File magics and header sizes.
inline constexpr uint8_t kPngMagic[4] = {0x89, 'P', 'N', 'G'};
inline constexpr int kIcnHeaderSize = 4;
inline constexpr int kIcpHeaderSize = 12;
// Bit 0 of the ICN and ICP flag byte.
inline constexpr uint8_t kImageFilterFlag = 0x01;
// Carrier stream: a 4-byte head, the palette, then the indices.
inline constexpr int kIcpStreamPaletteOffset = 4;
inline constexpr int kIcpStreamIndexOffset = 1028;

// The ICP header as stored (little-endian 16-bit values).
struct IcpHeader {
    uint8_t flags;
    int16_t width, height;
    int16_t texWidth, texHeight;
};

// An RGBA block of texWidth x texHeight power-of-two texels, the image in its top-left corner; null on failure.
uint8_t* LoadImageBuffer(const bytearray& data, int& width, int& height, int& texWidth, int& texHeight);
// The carrier's byte stream (length = carrier pixels x 4, the stream in its first 3 bytes a pixel); null on failure.
uint8_t* LoadICPDataBuffer(const bytearray& body, int& length);
// Unpacks the host's pixels (length bytes) into the stream by the key pixel's channel order.
void SetICPData(uint8_t* dst, const uint8_t* src, int length);
