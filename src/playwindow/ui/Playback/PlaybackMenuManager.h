// The playback actions of one play window: its context menu while it shows records, and what its toolbar shows as
// buttons. The menu reports a pick and leaves the playback to whoever listens.
#pragma once

#include "BasePlayWndMenu.h"

#include <playwindow/controller/Playback/PlaybackMenu.h>

#include <QList>
#include <QPointer>

namespace OvixGUIToolkit {
class CAction;
}

namespace OvixPlayWindow {

class CConvertPlaybackMenuWidget;

class CPlaybackMenuManager : public CBasePlayWndMenu, public IPlaybackMenu {
    Q_OBJECT

public:
    using ActionType = PlaybackMenuParam::PlaybackActionType;

    explicit CPlaybackMenuManager(QWidget* parent);

    /// Makes the listed actions; their order and repetitions do not matter. Once only.
    void InitMenu(QList<ActionType>& types);

    QAction* GetAction(ActionType type) override { return CBasePlayWndMenu::GetAction(type); }
    bool IsActionEnabled(ActionType type);
    bool IsActionVisible(ActionType type);
    void SetActionEnabled(ActionType type, bool enabled) override;
    void SetActionVisible(ActionType type, bool visible) override;
    bool HasSubMenuEntries(ActionType type) override;
    void HideMenu() override { hide(); }
    /// The numbered entries of the menu itself; those of its sub-menus and the window's entry keep theirs.
    void SetAllActionsVisible(bool visible);

    void SetDigitalZoomActionState(bool bOpened) override;
    void SetRecordActionState(bool recording) override;
    void SetSoundActionState(bool open) override;
    void SetTemperatureActionState(bool shown) override;
    void SetCondoraViewActionState(bool panoramic) override;
    /// Kept only while the menu has the privacy entry.
    void SetPrivacyActionState(bool state) override;
    void SetMotionDetectionActionState(bool on);
    void SetTraversingPlaneActionState(bool on);
    void SetIntrusionDetectionActionState(bool on);
    bool GetPrivacyActionState() const override { return m_bPrivacyState; }

    /// The window's own entry, always the last; null takes the previous one away without deleting it.
    void SetExtraAction(QAction* pAction);

signals:
    void SignalPlaybackMenuTriggered(const OvixPlayWindow::PlaybackMenuParam& struPlaybackMenuParam);

public slots:
    void OnPopupMenu();
    void OnPrecisePosition(const QDateTime& dtPrecisePosition);
    void OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private:
    void OnActionTriggered(QAction* pAct);
    void onTagTriggered();
    void onVCATriggered();
    void reportNumberOf(QObject* sender);

    OvixGUIToolkit::CAction* makeAction(ActionType type, const QIcon& icon, const char* key);
    OvixGUIToolkit::CAction* append(ActionType type, const QIcon& icon, const char* key);
    QMenu* subMenuOf(OvixGUIToolkit::CAction& opener);
    void AddSeparatorIfNeeded();
    OvixGUIToolkit::CAction* find(ActionType type);
    void setTexts(ActionType type, bool on, const char* onKey, const char* offKey, bool withTip);

    QPointer<QAction> m_pExtraAction;
    // The form under transcoded playback, a child of the menu.
    CConvertPlaybackMenuWidget* m_pConvertPlaybackMenu = nullptr;
    bool m_bPrivacyState = true;
};

} // namespace OvixPlayWindow
