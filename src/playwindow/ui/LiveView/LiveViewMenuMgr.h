// The live-view actions of one play window and its context menu. It decides nothing about cameras.
#pragma once

#include "CheckEntries.h"
#include "LiveViewActionTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <map>
#include <vector>

class QAction;
class QMenu;

namespace OvixGUIToolkit {
class CAction;
}
namespace OvixPlayWindow {
struct ActionRow;
}
namespace ovixzentor {
class ICamera;
}

/// Most windows are idle, so an action or a menu is made only when it is first needed.
/// An operation on an action that was not listed does nothing.
class CLiveViewMenuMgr : public QObject, public LiveViewActionTypes {
    Q_OBJECT

public:
    static constexpr int kNoRelayTime = -1;
    static constexpr unsigned kFirstVoiceChannel = 1;

    /// The parent owns the actions and menus.
    explicit CLiveViewMenuMgr(QWidget* parent);

    void SetClientType(int clientType) { m_iClientType = clientType; }
    /// Names the actions that the window offers; their order does not matter.
    void CreateMenu(const QList<LiveViewActionType>& list);
    /// Null while no action is listed.
    QMenu* GetMenu();
    /// Returns when the menu has closed.
    void ShowPopupMenu(const QPoint& globalPos);

    QAction* GetAction(LiveViewActionType type);
    void SetActionEnabled(LiveViewActionType type, bool enabled);
    void SetActionVisible(LiveViewActionType type, bool visible);
    /// Whether PTZ control or digital zoom is on.
    bool IsCheckActionChecked(LiveViewActionType type) const;
    QMenu* GetInstantPlaybackMenu() { return subMenu(ActionInstantPlayback); }
    void SetFireActionsChecked(bool checked);
    /// Shows an action of the page in place of the previous one; null only removes that.
    void SetExtraAction(QAction* action);

    void SetRecordState(bool recording) { setState(ActionRecord, recording); }
    void SetAudioRecordState(bool recording) { setState(ActionAudioRecord, recording); }
    void SetCameraTalkState(bool talking);
    void SetIPTalkState(bool talking) { setState(ActionIpTwoWayAudio, talking); }
    void SetAnalogTalkState(bool talking) { setState(ActionChannelVoiceTalk, talking); }
    void SetSoundState(bool open) { setState(ActionSound, open); }
    void ShowPTZControlState(bool on) { setState(ActionPtzControl, on); }
    void SetDigitalZoomState(bool on) { setState(ActionDigitalZoom, on); }
    void SetElecState(bool bOpen) { setState(ActionElecLock, bOpen); }
    void SetSirenState(bool bOpen) { setState(ActionAlarmLamp, bOpen); }
    /// Take the electric lock's or the alarm lamp's action out of the menu, if the menu holds it.
    void RemoveElecLockAction() { removeFromMenu(ActionElecLock); }
    void RemoveAlarmLampAction() { removeFromMenu(ActionAlarmLamp); }
    void SetCondoraViewState(bool panoramic) { setState(ActionPanoramicView, panoramic); }
    void SetManualThermometryState(bool on) { setState(ActionManualThermometry, on); }
    bool GetManualThermometryState() const { return isOn(ActionManualThermometry); }
    bool IsManualThermometryDisplay() const { return isOn(ActionManualThermometry); }
    void SetTemperatureInfoState(bool shown) { setState(ActionTemperatureInfo, shown); }
    void SetShieldedAreaState(bool shown) { setState(ActionShieldedArea, shown); }
    void SetWasteGasState(bool shown) { setState(ActionExhaustGasInfo, shown); }
    void SetTrackState(bool offerEnable) { setState(ActionAutoTracking, !offerEnable); }
    /// Takes a `SmartRuleOffer`; any other value changes nothing.
    void SetSmartRuleState(int state);
    void UpdateSmartRuleText();
    void SetActionText(const QString& text) { setText(ActionInstantPlayback, text); }
    void SetActionText(LiveViewActionType type, const QString& text) { setText(type, text); }
    void SetCameraStatusText(const QString& text) { setText(ActionCameraStatus, text); }

    void SetVoiceTalkChannels(unsigned int count);
    void SetRemoteConfigMenu(bool on);
    void SetBallLinkState(BallLinkActionType state);

    /// Binds the camera whose streams and smart rule the menu shows; null unbinds.
    void updateStreamTypeMenu(ovixzentor::ICamera* camera);
    /// Marks the stream that the bound camera is set to.
    void UpdateStreamChecked();
    void updateStreamTypeState(int value) { streamEntries().setChecked(value, true); }
    /// The main stream for an entry that names none.
    static int StreamTypeOf(CheckActionType entry);

signals:
    void SignalLiveViewActionTriggered(LiveViewActionTypes::LiveViewActionType enumActionType, int iRelayTime,
                                       unsigned int iVoiceChannel);
    void SignalLiveViewActionToggled(LiveViewActionTypes::LiveViewActionType enumActionType, bool bToggled);
    /// The menu is about to show the tracking entry.
    void SignalMenuShow();
    void SignalLiveViewCheckActionTriggered(LiveViewActionTypes::CheckActionType enumActionType, bool bChecked);
    void SignalDoorActionTriggered(LiveViewActionTypes::LiveViewActionType enumActionType);
    void siganlStreamTyperActionTriggered(LiveViewActionTypes::CheckActionType enumActionType);
    void SignalBallLinkActionTriggered(LiveViewActionTypes::BallLinkActionType enumActionType);

private:
    bool exists(const OvixPlayWindow::ActionRow& row) const;
    OvixGUIToolkit::CAction* action(LiveViewActionType type);
    OvixGUIToolkit::CAction* createAction(const OvixPlayWindow::ActionRow& row);
    void OnActionTriggered(const OvixPlayWindow::ActionRow& row);
    void setState(LiveViewActionType type, bool on);
    bool isOn(LiveViewActionType type) const;
    void setText(LiveViewActionType type, const QString& text);
    void removeFromMenu(LiveViewActionType type);

    void createMainMenu();
    bool addSection(const std::vector<OvixPlayWindow::ActionRow>& section);
    QMenu* subMenu(LiveViewActionType opener);
    void fillSubMenu(QMenu& menu, LiveViewActionType opener);
    void addDurations(QMenu& menu);
    void addBallLinkEntries(QMenu& menu);
    void attachVoiceChannels();

    OvixPlayWindow::CCheckEntries& fireEntries();
    OvixPlayWindow::CCheckEntries& streamEntries();
    OvixPlayWindow::CCheckEntries& ballLinkEntries();

    QWidget* const m_pParent;
    int m_iClientType = 0;
    QList<LiveViewActionType> m_listed;
    std::map<LiveViewActionType, OvixGUIToolkit::CAction*> m_actions;
    OvixPlayWindow::CCheckEntries m_fireEntries{OvixPlayWindow::CCheckEntries::AnyNumber};
    OvixPlayWindow::CCheckEntries m_streamEntries{OvixPlayWindow::CCheckEntries::OnlyOne};
    OvixPlayWindow::CCheckEntries m_ballLinkEntries{OvixPlayWindow::CCheckEntries::OnlyOne};
    QMenu* m_pMenu = nullptr;
    QMenu* m_pVoiceChannelMenu = nullptr;
    QPointer<QAction> m_pExtraAction;
    bool m_bExtraActionLast = false;
    ovixzentor::ICamera* m_pCamera = nullptr;
};
