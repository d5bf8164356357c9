// Draws over the picture those of a camera's marks that are switched on, as one of its layers.
#pragma once

#include "DrawLayers.h"

#include <devices/PictureMarks.h>
#include <media/Player.h>

#include <set>

namespace LiveCore {

class CMarkOverlay {
public:
    CMarkOverlay(CDrawLayers& layers, media::Player& player) : m_layers(layers), m_player(player) {}

    /// Takes another camera's marks, all switched off.
    void reset(std::vector<devices::PictureMark> marks);
    void show(devices::MarkKind kind, bool shown);

private:
    void updateLayer();

    CDrawLayers& m_layers;
    media::Player& m_player;
    std::vector<devices::PictureMark> m_marks;
    std::set<devices::MarkKind> m_shownKinds;
};

} // namespace LiveCore
