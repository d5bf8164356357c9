// The open panel of a running broadcast to IP speakers: the talk time, a tile for each speaker with its state, and
// Stop, or Back to the targets once every speaker failed.
#pragma once

#include <DeskSharedCore/NotifyCenterManager.h>
#include <ovixzentor/IBroadcast.h>
#include <playwindow/controller/Voice/VoiceTalkCommMgrObserver.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class CIPSpeakerVTFullWidget;
}

namespace OvixGUIToolkit {
class QFlowLayout;
}

namespace WatchDeckPlugin {

class CIPSpeakerElementWidget;

class CIPSpeakerVTFullWidget : public QWidget, public desksharedcore::INotifyCenterManagerObserver {
    Q_OBJECT

public:
    enum BroadcastState : int { Ended = 0, Broadcasting = 1 };

    explicit CIPSpeakerVTFullWidget(QWidget* parent);
    /// Stops a broadcast that still runs.
    ~CIPSpeakerVTFullWidget() override;

    /// One tile for each speaker, in order; null entries are skipped.
    void SetBroadcastElements(std::vector<ovixzentor::IBroadcast*> elements);
    void SetTalkTime(const QString& text, bool reset);
    /// Ended shows Back in place of Stop; other values change nothing.
    void SwitchBroadcastState(const int& state);

    /// On the notify loop: only passes a removed device on to the GUI thread.
    void Update(const desksharedcore::NotifyCenterMessage& message) override;

    QList<CIPSpeakerElementWidget*> tiles() const;

signals:
    void signalClickedSimplify();
    void signalClickedBack();
    void signalDeviceDel(std::string strGUID);

public slots:
    void onBtnClickedStop();
    void onDeviceDel(std::string strGUID);
    void onSetFailureBroadcastStatus(QString strGUID, OvixPlayWindow::IVoiceTalkCommMgrObserver::State statePlay);
    void onSetVoiceTalkTime();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearTiles();

    std::unique_ptr<Ui::CIPSpeakerVTFullWidget> m_ui;
    int m_talkSeconds = 0;
    OvixGUIToolkit::QFlowLayout* m_pTileLayout = nullptr;
};

/// Minutes and seconds of a talk, each with at least two digits; minutes do not wrap.
QString talkTimeText(int seconds);

} // namespace WatchDeckPlugin
