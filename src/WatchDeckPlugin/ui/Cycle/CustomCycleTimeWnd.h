// The bar over the window area while a cycle is prepared or runs from the cycle tab: the cycle's name, stepping,
// start, pause and stop, and the dwell time, which it also stores into a custom window cycle.
#pragma once

#include <QFrame>

#include <string>

class CCycleButton;
class CCycleConfigWidget;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace WatchDeckPlugin {

class CustomCycleTimeWnd : public QFrame {
    Q_OBJECT

public:
    enum CycleState : int { Stopped = 0, Running = 1, Paused = 2 };

    explicit CustomCycleTimeWnd(QWidget* parent = nullptr);

    /// The stop button shows only while a cycle runs or pauses.
    void SetCycleState(int state);
    void SetCycleName(const QString& name);
    /// Binds the bar to a custom window cycle and shows its stored dwell time.
    void SetCustomCycle(const std::string& cycleGuid);
    const std::string& GetCustomCycle() const { return m_strCycleGroupGuid; }
    /// Shows the picker's time, and stores it into the bound cycle when it differs from the stored one.
    void SaveCycleTime();

    CCycleConfigWidget* GetCycleConfigWidget() const { return m_pCycleConfigWidget; }

signals:
    void signalClickedCyclePlanBtn(QString strViewGroupGUID);
    void signalClickedCyclePlanStopBtn();
    void signalClickedNextBtn();
    void signalClickedPreBtn();
    void signalChangeCycleTime(int iTime);
    void signalFullScreenBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    void OnCyclePreviewCtrlBtnClicked();
    void onSetPreCycleTime();
    void onSetNextCycleTime();
    void onCycleBtnClicked();
    void onCycleStopBtnClicked();
    void OnCycleConfigWindowHide();
    void fitToParent();
    void shareSides(bool share);

    QLabel* m_pCycleTip = nullptr;
    QToolButton* m_pBtnCyclePre = nullptr;
    CCycleButton* m_pBtnCycle = nullptr;
    QToolButton* m_pBtnCycleNext = nullptr;
    QToolButton* m_pBtnCycleStop = nullptr;
    QToolButton* m_pBtnTimePre = nullptr;
    QToolButton* m_pBtnCyclePreviewCtrl = nullptr;
    QToolButton* m_pBtnTimeNext = nullptr;
    QFrame* m_pFrame2 = nullptr;
    QToolButton* m_pBtnFullScreen = nullptr;
    QHBoxLayout* m_pLayout = nullptr;

    CCycleConfigWidget* m_pCycleConfigWidget = nullptr;
    QWidget* m_pPopupAnchor = nullptr;
    QString m_strCycleName;
    std::string m_strCycleGroupGuid;
};

} // namespace WatchDeckPlugin
