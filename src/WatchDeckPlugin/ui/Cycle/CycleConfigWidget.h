// The pop-up from which the operator picks a cycle's dwell time: six presets and one custom time.
#pragma once

#include <QFrame>

#include <map>
#include <vector>

class QPushButton;
class QToolButton;

class CCycleConfigWidget : public QFrame {
    Q_OBJECT

public:
    enum Mode : int { FromGeneral = -1, Preset = 0, Custom = 1 };
    /// The remembered entry of the page as a whole; the other keys are window indexes.
    static constexpr int kGeneralKey = -1;
    static constexpr int kShortestCustomTime = 5;
    static constexpr int kLongestCustomTime = 300;

    explicit CCycleConfigWidget(QWidget* parent = nullptr);

    /// Emits SignalChangeCycleTime with the seconds as given, also when a preset stands in for them.
    void SetCycleTime(unsigned int seconds, int mode, int key = kGeneralKey);
    int GetCycleTime() const { return m_currentTime; }
    /// The key selects nothing: the mode is the current one.
    int GetCycleMode(int key) const;
    int GetCustomTime() const { return m_customTime; }

    void SaveCurrentCycleTime();
    void ApplySavedCycleTime(int key);
    void ResetSavedCycleTime();

    void SelectPrevTime();
    void SelectNextTime();
    bool IsFirstTime() const { return m_currentIndex == 0; }
    bool IsLastTime() const { return m_currentIndex == static_cast<int>(m_timeList.size()) - 1; }

    void SetButtonsEnabled(bool unused, bool enabled);
    void SetState(bool) {}

signals:
    void SignalHide();
    void SignalChangeCycleTime(int iTime);

protected:
    bool event(QEvent* e) override;

private:
    struct Remembered {
        bool preset = true;
        int seconds = 20;
    };

    void onSetCycleTime();
    void onEditCustomCycleTime();
    void onDeleteCustomCycleTime();

    void buildForm();
    void selectIndex(int index);
    void dropCustomEntry();
    void hidePicker();

    int m_customTime = 20;
    int m_currentTime = 20;
    int m_mode = Preset;
    int m_currentIndex = 1;
    std::vector<int> m_timeList;
    std::map<int, Remembered> m_remembered;

    std::vector<QPushButton*> m_presetButtons;
    QPushButton* m_pBtnCustom = nullptr;
    QPushButton* m_pBtnCustomTime = nullptr;
    QToolButton* m_pBtnEdit = nullptr;
    QToolButton* m_pBtnDelete = nullptr;
};
