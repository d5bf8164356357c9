// Draws over the picture those of a camera's marks that are switched on.
#pragma once

#include <devices/PictureMarks.h>
#include <media/Player.h>

#include <set>

namespace LiveCore {

class CMarkOverlay {
public:
    explicit CMarkOverlay(media::Player& player) : m_player(player) {}

    /// Takes another camera's marks, all switched off.
    void reset(std::vector<devices::PictureMark> marks);
    void show(devices::MarkKind kind, bool shown);

private:
    void installDrawHook();

    media::Player& m_player;
    std::vector<devices::PictureMark> m_marks;
    std::set<devices::MarkKind> m_shownKinds;
};

} // namespace LiveCore
