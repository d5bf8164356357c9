// The strip of state icons at the top right of a play window.
#pragma once

#include <ovixzentor/AlarmType.h>

#include <QWidget>

#include <map>

class CCameraStateBaseBar;

/// It is a window of its own, because a child widget would not show above the native video window.
class CCameraStateParentBar : public QWidget {
    Q_OBJECT

public:
    enum StateKind { DeviceRecording, Alarm, AudioAlarm, LightAlarm };

    explicit CCameraStateParentBar(QWidget* parent = nullptr);

    void SetStateVisible(StateKind kind, bool on);
    /// Chooses the alarm's icon and text without switching it on.
    void SetAlarmState(ovixzentor::Alarm::AlarmType alarmType, const QString& name);
    void HideAllStates();
    bool HasVisibleState() const;

    /// Drops the texts in a narrow play window, and shrinks the icons in a low one.
    void AdaptToSize(QSize windowSize);
    QSize sizeHint() const override;

private:
    CCameraStateBaseBar& ensureBar(StateKind kind);
    void maskToBars();

    std::map<StateKind, CCameraStateBaseBar*> m_bars;
};
