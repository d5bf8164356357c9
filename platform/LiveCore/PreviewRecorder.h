// Records what a preview plays, and announces each file when it is complete.
#pragma once

#include "PreviewReporter.h"

#include <media/Player.h>

namespace LiveCore {

class CPreviewRecorder {
public:
    CPreviewRecorder(media::Player& player, CPreviewReporter& reporter) : m_player(player), m_reporter(reporter) {}

    bool start(const std::string& cameraName);
    void stop();
    bool isRecording() const;

    /// On the player's thread.
    void onAborted(const media::PlayerEvent& event);

private:
    bool openFile();
    void announceEnd(std::error_code error);

    media::Player& m_player;
    CPreviewReporter& m_reporter;

    mutable std::mutex m_mutex;
    std::string m_cameraName;
    std::string m_path; // empty while nothing is recorded
};

} // namespace LiveCore
