// Hears the broadcast manager's states and turns them into signals for the pages.
#pragma once

#include <playwindow/controller/Voice/VoiceTalkCommMgrObserver.h>

#include <QObject>

#include <atomic>

namespace WatchDeckPlugin {

class CIPSpeakerController : public QObject, public OvixPlayWindow::IVoiceTalkCommMgrObserver {
    Q_OBJECT

public:
    explicit CIPSpeakerController(QObject* parent = nullptr);
    /// Ends any broadcast and forgets every device talk.
    ~CIPSpeakerController() override;

    /// On the notify loop, which keeps the talking flag; the signals leave from the GUI thread.
    void Update(const Param& param) override;
    bool IsVoiceTalking() const { return m_bTalking; }

signals:
    void signalVoiceTalkAllFailed();
    /// Carries a speaker's success and connecting states too.
    void signalVoiceTalkSingleFailed(QString strGUID, OvixPlayWindow::IVoiceTalkCommMgrObserver::State statePlay);
    void signalVoiceTalkStatusChanged(bool bTalking);

private:
    /// On the GUI thread.
    void tell(const Param& param);
    void showPlayError();

    std::atomic<bool> m_bTalking = false;
};

} // namespace WatchDeckPlugin
