// The cycle controls of a page's bottom toolbar: start, pause and resume, stop, the steps, and the dwell time with
// its two stepping buttons. They follow the cycles of the cycle tab's controller.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>
#include <QSize>
#include <QSizePolicy>
#include <QString>

class CCycleButton;
class CCycleConfigWidget;
class QFrame;
class QLabel;
class QSpacerItem;
class QToolButton;

namespace OvixPlayWindow {
class CLiveViewEvent;
class IPlayWindow;
} // namespace OvixPlayWindow

namespace WatchDeckPlugin {

class CCycleControls : public QObject {
    Q_OBJECT

public:
    struct Widgets {
        CCycleButton* m_pBtnCycle;
        QToolButton* m_pBtnCycleStop;
        QToolButton* m_pBtnCyclePre;
        QToolButton* m_pBtnCycleNext;
        QToolButton* m_pBtnCyclePreviewCtrl;
        QToolButton* m_pBtnTimePre;
        QToolButton* m_pBtnTimeNext;
        QToolButton* m_pBtnCutMore;
        QLabel* m_pLabelName;
        QFrame* m_pGroupFrame;
        QFrame* m_pFrameBottom;
        /// The toolbar's left part, which holds the name, and the gaps beside the name and beside that part.
        QFrame* m_pToolbarLeftFrame;
        QSpacerItem* viewEditGap;
        QSpacerItem* toolbarLeftGap;
        QSpacerItem* toolbarRightGap;
        /// What the save button says of the view, which goes with that button.
        QLabel* m_pLabelViewSaveTip;
        QToolButton* m_pBtnViewSave;
        QToolButton* m_pBtnViewSaveAs;
    };

    CCycleControls(const PageContext& context, const Widgets& widgets);

    void SetCycleTime(unsigned seconds, bool preset);
    /// Seconds; `preset` tells whether they are one of the presets.
    int GetCycleTime(bool& preset) const;
    void UpdateCycleTimeText();
    void UpdateCycleControls();
    void ShowCycleNameLabel();
    void ShowViewSaveButton();
    bool IsCycleToolbarShown() const;

    // Wired to the toolbar and to every play window.
    void OnCycleBtnClicked();
    void onCycleStopBtnClicked();
    void OnCyclePreBtnClicked();
    void OnCycleNextBtnClicked();
    void OnCyclePreviewCtrlBtnClicked();
    void onSetPreCycleTime();
    void onSetNextCycleTime();
    void OnCycleConfigWindowHide();
    void onSignalChangeCustomCycleTime(int seconds);

    /// The dwell-time picker, shown as a pop-up over the dwell-time button.
    CCycleConfigWidget& picker() const { return *m_pCycleConfigWidget; }

signals:
    /// True while the controls apply to the selected window.
    void SingalCycleToFullScreen(bool bCycle);
    /// The state of a cycle that the controls apply to, for the custom cycles' bar to show it too.
    void cycleStateShown(int state);
    /// Everything on the page is to stop.
    void stopRequested();

private:
    /// The dwell time that the controls show for the selected window, or the page-wide one.
    void showDwellOf(const OvixPlayWindow::IPlayWindow* window);
    void stepCycle(bool next);
    void followCycledCamera(const OvixPlayWindow::CLiveViewEvent& event);
    /// Gives the name its share of the toolbar's width.
    void fitName();
    /// Lets the gaps beside the name give up their room to it, or take it back.
    void closeGapsBesideName(bool closed);
    /// Cuts the name, which the tooltip holds whole, to the label's width.
    void elideName();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const PageContext& m_context;
    const Widgets m_ui;
    CCycleConfigWidget* const m_pCycleConfigWidget;
    /// The button whose pop-up is open, or null.
    QToolButton* m_pPopupOwnerBtn = nullptr;
    /// The width of the toolbar's left part while it shows no name.
    const int m_nLeftFrameWidth;
    /// The gaps' own size and policy.
    const QSize m_gapSize;
    const QSizePolicy m_gapPolicy;
    bool m_bNameWatched = false;
    /// The name as the label last showed it, maybe cut.
    QString m_shownName;
};

} // namespace WatchDeckPlugin
