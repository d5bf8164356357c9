// What a player hands a goods-information callback with a picture: the picture's frame and the labelled objects
// in it.
#pragma once

#include <cstddef>
#include <cstdint>

class QPainter;

namespace LiveCore {

/// The picture as the window shows it.
struct FRAME_INFO {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStamp;
    int32_t nType;
    int32_t nFrameRate;
    uint32_t dwFrameNum;
};

/// One labelled object.
struct INTEL_ITEM_EX {
    static constexpr int kMaxTextBytes = 22;

    uint8_t reserved0[12];
    /// The object's rectangle, in fractions of the picture.
    float left;
    float top;
    float width;
    float height;
    uint8_t reserved1[8];
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t reserved2[2];
    uint8_t textLength;
    /// In the OEM code page, not terminated.
    char text[kMaxTextBytes];
    /// 0 to 19 take a colour of the player's own in place of the one above.
    uint32_t colourIndex;
};
static_assert(sizeof(INTEL_ITEM_EX) == 68);
static_assert(offsetof(INTEL_ITEM_EX, left) == 12 && offsetof(INTEL_ITEM_EX, red) == 36);
static_assert(offsetof(INTEL_ITEM_EX, textLength) == 41 && offsetof(INTEL_ITEM_EX, text) == 42);
static_assert(offsetof(INTEL_ITEM_EX, colourIndex) == 64);

struct INTEL_INFO_EX {
    uint8_t reserved0[24];
    uint32_t count;
    uint32_t reserved1;
    const INTEL_ITEM_EX* items;
};
static_assert(offsetof(INTEL_INFO_EX, count) == 24 && offsetof(INTEL_INFO_EX, items) == 32);

/// Runs in each pass that paints the picture, on the thread that paints it; the painter paints over the picture,
/// which fills the window. The records live only for the call.
using GoodsInfoDataFun = void (*)(long port, QPainter* painter, const FRAME_INFO* frame, const INTEL_INFO_EX* info,
                                  void* user);

} // namespace LiveCore
