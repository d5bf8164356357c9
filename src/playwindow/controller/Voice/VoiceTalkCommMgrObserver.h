// What the broadcast manager reports about a broadcast to IP speakers, and to whom.
#pragma once

#include <ovixzentor/IBaseObserver.h>

#include <QMetaType>

#include <string>

namespace OvixPlayWindow {

class IVoiceTalkCommMgrObserver : public ovixzentor::IBaseObserver {
public:
    enum State : int32_t {
        // A broadcast started (no element), or the device reports that a speaker plays it.
        STATE_ON = 0,
        // The audio file has been sent to its end.
        STATE_OFF = 1,
        STATE_PAUSE = 2,
        STATE_RESUME = 3,
        // Every stop, including the one that opens each start.
        STATE_STOP = 4,
        // A chunk of the audio file reached no speaker.
        STATE_PLAY_ERROR = 5,
        STATE_ELEMENT_FAILED = 6,
        STATE_ELEMENT_CONNECTING = 7,
    };

    struct Param {
        std::string strMedia;
        State iState = STATE_ON;
        std::string strReserved;
        std::string strElementGuid;
    };

    /// Called on the notify loop's thread, never on the GUI thread.
    virtual void Update(const Param& param) = 0;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::IVoiceTalkCommMgrObserver::State)
