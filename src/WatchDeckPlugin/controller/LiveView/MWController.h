// The split-window area of one page: which window is where, which is selected, and which stream suits its size.
#pragma once

#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <ovixzentor/ViewStruct.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/controller/Window/PlayWindowSignals.h>

#include <memory>
#include <unordered_map>

class QDropEvent;

namespace OvixPlayWindow {
class CSelectBoderWnd;
class IPlayWindow;
} // namespace OvixPlayWindow
namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

/// It starts no video. A position counts within this page; a window index is unique across all pages.
class CMWController : public QObject {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;
    using PlayWindow = OvixPlayWindow::IPlayWindow;
    using PlayWindows = QList<PlayWindow*>;

    CMWController(QWidget* page, QWidget* container, OvixGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                  QVector<SplitType> supportedTypes);

    /// The path of the file that holds the custom divisions of all pages.
    static QString CustomLayoutFile();

    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    void SetTitle(const QString& title) { m_title = title; }

    /// Lays the windows out and selects the first. They stay the caller's, and none of them is null.
    void SetPlayWindowList(const PlayWindows& windows);
    PlayWindows GetPlayWindows() const { return m_windows; }
    /// Each window whose fisheye expansion shows asks the page to store its state.
    void SaveFisheyeStates() const;
    /// Empty when the area has too few windows for the division.
    PlayWindows GetPlayWindowsForSplit(SplitType type) const;
    PlayWindow* GetPlayWindowByIndex(int windowIndex) const;
    /// -1 for a window that is not the area's.
    int GetPlayWindowPosition(PlayWindow* window) const { return m_windows.indexOf(window); }
    bool IsPlayWindowInList(PlayWindow* window) const { return m_windows.contains(window); }
    bool IsPlayWindowInSplit(PlayWindow* window, SplitType type) const;
    /// The windows up to and including the last one that plays.
    int GetUsedWindowCount() const;
    void SetPlayWindowsUpdatesEnabled(bool enabled);

    PlayWindow* GetSelectedPlayWindow() const { return m_pSelected; }
    void SelectPlayWindow(PlayWindow* window);
    PlayWindow* GetNeighbourPlayWindow(PlayWindow* window, OvixGUIToolkit::CWidgetLayoutMgr::Direction direction) const;

    OvixGUIToolkit::CWidgetLayoutMgr* GetLayoutMgr() const { return m_pLayoutMgr; }
    SplitType GetSplitType() const { return m_pLayoutMgr->GetSplitType(); }
    int GetWndCountByType(SplitType type) const { return m_pLayoutMgr->GetWndCountByType(type); }
    SplitType GetSuitableSplitType(int windowCount) const;
    /// A built-in division that is on show is laid out again only by force. False leaves the old division.
    bool SetSplitType(SplitType type, bool force = false);
    /// Shows a view's own division. False, for an unsound one, leaves the old division.
    bool SetCustomSplit(const ovixzentor::CustomSplitStruct& split);
    /// Empty for a built-in or unknown division.
    ovixzentor::CustomSplitStruct GetCustomSplit(SplitType type) const;
    /// Follows the editor, which has changed the file of custom divisions.
    void ApplyCustomLayoutChange(OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType change, SplitType type,
                                 bool pageOpen);

    /// Without a camera, for the one that the window shows.
    int GetStreamType(const PlayWindow* window, const ovixzentor::ICamera* camera = nullptr) const;

signals:
    void SignalUpdateSoundState();
    void SignalUpdateGroupSelectState(const std::string& guidCamera);
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalStartGroupLiveView(const std::string& idGroup);
    void SignalStartCameraLiveView(const std::string& idCamera, int iPlayWindowIndex);
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    /// The window's size has changed, or it was shown or hidden.
    void SignalUpdatePlayWindowStreamType(int iPlayWindowIndex, bool bHide);
    /// Other windows may be on show now, and the operator wants hidden ones stopped. Names the selected window.
    void SignalUpdateHideWnd(int iPlayWindowIndex);
    void SignalReDisplay(OvixGUIToolkit::SplitTypeData::SplitType enumSplitType);
    void signalControlWindowIndexChanged(int ienumWndType, int iwindowIndex);
    void signalStartViewLiveView(const std::string& idView);
    /// Null for an empty window.
    void signalSelectedWindowChanged(ovixzentor::ICamera* idCamera);
    /// A window's own camera cycle started, paused, resumed or stopped.
    void SignalUpdateCycleState();

private:
    void attach(PlayWindow* window);
    void forget(PlayWindow* window);
    void OnPlayWindowSelected(PlayWindow* window);
    // The sound button follows the selected window between its live view and its playback.
    void OnPlayTypeChange(const PlayWindow* window);
    /// Either pointer may be null.
    void OnGetMaximized(bool* maximized, bool* single) const;
    void OnPlayWindowDropEvent(const PlayWindow& window, const QDropEvent& event);
    void OnDoubleClickedPlayWnd(PlayWindow* window);
    /// A double click with Ctrl on a zero channel zooms it in or out; false when it is left to the division.
    bool zoomZeroChannel(PlayWindow& window, int x, int y);

    void refreshCustomTypes();
    void showChangedDivision();
    void restoreMaximized();
    void finishDivisionChange();
    // Every window whose live view runs hears how many windows the division shows.
    void tellWindowCount(int count);
    void keepSelectionOnShow();
    void announceHiddenWindows(const PlayWindow* window);
    bool isSmall(const PlayWindow* window) const;

    QWidget* const m_pPage;
    QWidget* const m_pContainer;
    OvixGUIToolkit::CWidgetLayoutMgr* const m_pLayoutMgr;
    PlayWindows m_windows;
    PlayWindow* m_pSelected = nullptr;
    OvixPlayWindow::CSelectBoderWnd* const m_pSelectionFrame;
    QVector<SplitType> m_supportedTypes;
    std::string m_name;
    QString m_title;
    // What each window that the area holds tells it; a window's relay goes when the area lets go of the window.
    std::unordered_map<const PlayWindow*, std::unique_ptr<OvixPlayWindow::CPlayWindowSignals>> m_relays;
};

} // namespace WatchDeckPlugin
