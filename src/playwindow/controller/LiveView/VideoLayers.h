// The layers over a live picture, lowest first. The preview paints the first three for the calls that name them; a
// feature that paints over the picture by itself registers a layer of its own with
// `CLiveViewController::RegisterDrawFun`, and adding one adds a row here.
#pragma once

#include <LiveCore/DrawContext.h>

enum class VideoLayer : int {
    // The camera's marks that the menu switches on (`CPictureMarks`).
    CameraMarks = LiveCore::PictureMarksLayer,
    // The goods labels (`CGoodsInfoOverlay`, through `CLiveViewController::GetGoodsInfoData`).
    GoodsLabels = LiveCore::GoodsInfoLayer,
    // The shapes that the on-screen PTZ controller hands to the player, the digital zoom's and the thermometry's.
    Shapes = LiveCore::RegionShapesLayer,
    // What the on-screen PTZ controller paints itself, the thermometry rules of its mode among it.
    OnScreenPtz = 30,
};
