// The pop-up in which the operator checks IP speakers and starts a normal or an emergency broadcast to them.
#pragma once

#include <ovixzentor/IBroadcast.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class CIPSpeakerBroadcastTreeWidget;
}

namespace WatchDeckPlugin {

class CIPSpeakerBroadcastModel;
class CIPSpeakerBroadcastTreeView;

class CIPSpeakerBroadcastTreeWidget : public QWidget {
    Q_OBJECT

public:
    explicit CIPSpeakerBroadcastTreeWidget(QWidget* parent);
    ~CIPSpeakerBroadcastTreeWidget() override;

    /// The speakers of the last start request; the host owns them.
    std::vector<ovixzentor::IBroadcast*> GetCheckedElements() const { return m_vecCheckedElements; }
    /// True while this tree's start request is with the manager.
    bool IsStarting() const { return m_bStarting; }

    CIPSpeakerBroadcastModel* model() const { return m_pModel; }
    CIPSpeakerBroadcastTreeView* treeView() const;

signals:
    /// The manager accepted a start.
    void signalVoiceTalkSuccess();

public slots:
    void onBtnClickedStartVoiceTalk();
    void onBtnClickedEmergencyVoiceTalk();

private:
    void start(bool emergency);
    void hideEmptyGroups();

    std::unique_ptr<Ui::CIPSpeakerBroadcastTreeWidget> m_ui;
    std::vector<ovixzentor::IBroadcast*> m_vecCheckedElements;
    CIPSpeakerBroadcastModel* m_pModel = nullptr;
    bool m_bStarting = false;
};

} // namespace WatchDeckPlugin
