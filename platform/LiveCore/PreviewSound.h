// Keeps a preview's sound open from one connection to the next, and reports when it opens and closes.
#pragma once

#include "PreviewReporter.h"

#include <media/Player.h>

namespace LiveCore {

class CPreviewSound {
public:
    CPreviewSound(media::Player& player, CPreviewReporter& reporter) : m_player(player), m_reporter(reporter) {}

    bool open();
    void close();
    bool isOpen() const;

    /// On the player's thread.
    void onPlaying();

private:
    void setOpen(bool open);

    media::Player& m_player;
    CPreviewReporter& m_reporter;

    mutable std::mutex m_mutex;
    bool m_bOpen = false;
};

} // namespace LiveCore
