// The cycle controls of a page's bottom toolbar: start, pause and resume, stop, the steps, and the dwell time with
// its two stepping buttons. They follow the cycles of the cycle tab's controller.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class CCycleButton;
class CStreamPlayWindow;
class QFrame;
class QLabel;
class QToolButton;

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
        QToolButton* m_pBtnViewSave;
        QToolButton* m_pBtnViewSaveAs;
    };

    /// The preset dwell times, in seconds; a custom time lies between the first and the last.
    static constexpr unsigned kPresets[] = {5, 20, 40, 60, 180, 300};
    static constexpr unsigned kDefaultDwell = 20;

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
    void onSetPreCycleTime();
    void onSetNextCycleTime();
    void onSignalChangeCustomCycleTime(int seconds);

signals:
    /// True while the controls apply to the selected window.
    void SingalCycleToFullScreen(bool bCycle);
    /// Everything on the page is to stop.
    void stopRequested();

private:
    void stepDwell(int direction);
    /// The dwell time that the controls show for the selected window, or the page-wide one.
    void showDwellOf(const CStreamPlayWindow* window);

    const PageContext& m_context;
    const Widgets m_ui;
    unsigned m_pageSeconds = kDefaultDwell;
    bool m_bPagePreset = true;
    unsigned m_shownSeconds = kDefaultDwell;
};

} // namespace WatchDeckPlugin
