// The signals of a play window that the page's controllers hear, for those that know the window only by its face.
// A controller makes one for each window that it takes, and the window hands its own signals on to it.
#pragma once

#include <QObject>

class QDropEvent;

namespace OvixPlayWindow {

class CLiveViewEvent;

class CPlayWindowSignals : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void SignalPlayWindowSelected();
    void SignalPlayTypeChanged(bool bPlayback);
    void SignalUpdatePlaybackSoundState();
    void signalGetMaximized(bool* maximized, bool* fullScreen);
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannelDisplayCtrl);
    void signalUploadPrevieErrorCode(int module, int code);
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
};

} // namespace OvixPlayWindow
