// The tile of one IP speaker in a running broadcast: its name and whether it plays, connects or failed.
#pragma once

#include <playwindow/controller/Voice/VoiceTalkCommMgrObserver.h>

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class CIPSpeakerElementWidget;
}

namespace WatchDeckPlugin {

class CIPSpeakerElementWidget : public QWidget {
    Q_OBJECT

public:
    using State = OvixPlayWindow::IVoiceTalkCommMgrObserver::State;

    explicit CIPSpeakerElementWidget(QWidget* parent);
    ~CIPSpeakerElementWidget() override;

    void SetName(const QString& name);
    /// Keeps any state; only playing, failed and connecting change what the tile shows.
    void SetBroadcastStatus(State state);
    State GetBroadcastStatus() const { return m_eBroadcastStatus; }
    void SetElementGUID(const std::string& guid) { m_strElementGUID = guid; }
    std::string GetElementGUID() const { return m_strElementGUID; }
    void SetDeviceGUID(const std::string& guid) { m_strDeviceGUID = guid; }
    std::string GetDeviceGUID() const { return m_strDeviceGUID; }

private:
    std::unique_ptr<Ui::CIPSpeakerElementWidget> m_ui;
    std::string m_strElementGUID;
    std::string m_strDeviceGUID;
    State m_eBroadcastStatus = State::STATE_ON;
};

} // namespace WatchDeckPlugin
