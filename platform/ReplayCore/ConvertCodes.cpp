/*
 * Looks up three independent codes in fixed tables and puts the results into transcoding settings.
 * A code outside its table leaves that field at its default and does not affect the other two.
 */
#include "ConvertCodes.h"

#include <algorithm>
#include <iterator>

namespace ReplayCore {
namespace {

struct Resolution {
    int code;
    int width;
    int height;
};

// The codes have gaps, such as from 4 to 16, so the table is searched by code and not indexed.
constexpr Resolution kResolutions[] = {
    {0, 528, 384},    {1, 352, 288},   {2, 176, 144},    {3, 704, 576},    {4, 704, 288},   {16, 640, 480},
    {17, 1600, 1200}, {18, 800, 600},  {19, 1280, 720},  {20, 1280, 960},  {21, 1600, 900}, {27, 1920, 1080},
    {28, 2560, 1920}, {29, 1600, 304}, {30, 2048, 1536}, {31, 2448, 2048},
};

// In kilobits a second, from code 1 on.
constexpr int kBitRates[] = {16,  32,  48,  64,  80,   96,   128,  160,  192,  224,  256,  320,  384,  448,
                             512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};

// Pictures a second, by code; code 0 keeps every picture. The codes do not follow the rates.
constexpr double kFrameRates[] = {0, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1, 2, 4, 6, 8, 10, 12, 16, 20, 15, 18, 22};

} // namespace

media::TranscodeSettings transcodeSettingsOf(int resolution, int bitRate, int frameRate)
{
    media::TranscodeSettings settings;
    const auto size = std::find_if(std::begin(kResolutions), std::end(kResolutions),
                                   [resolution](const Resolution& known) { return known.code == resolution; });
    if (size != std::end(kResolutions))
        settings.box = {size->width, size->height};
    // Codes start at 1 and the table at 0: code 15 reads index 14, which is 512, and gives 512000
    // bits a second.
    if (bitRate >= 1 && bitRate <= static_cast<int>(std::size(kBitRates)))
        settings.bitRate = kBitRates[bitRate - 1] * 1000;
    // The code is the index itself: 13 gives 20 pictures a second, and 14 gives 15.
    if (frameRate >= 0 && frameRate < static_cast<int>(std::size(kFrameRates)))
        settings.frameRate = kFrameRates[frameRate];
    return settings;
}

} // namespace ReplayCore
