// The four states that the strip of a play window can show.
#pragma once

#include "CameraStateBaseBar.h"

#include <ovixzentor/AlarmType.h>

#include <optional>

class CCameraRecordStateBar : public CCameraStateBaseBar {
    Q_OBJECT

public:
    explicit CCameraRecordStateBar(QWidget* parent);
};

class CCameraAlarmStateBar : public CCameraStateBaseBar {
    Q_OBJECT

public:
    using CCameraStateBaseBar::CCameraStateBaseBar;

    /// The type that the bar already has keeps its name.
    void SetAlarm(ovixzentor::Alarm::AlarmType type, const QString& name);

private:
    std::optional<ovixzentor::Alarm::AlarmType> m_type;
};

class CCameraAudioAlarmStateBar : public CCameraStateBaseBar {
    Q_OBJECT

public:
    explicit CCameraAudioAlarmStateBar(QWidget* parent);
};

class CCameraLightAlarmStateBar : public CCameraStateBaseBar {
    Q_OBJECT

public:
    explicit CCameraLightAlarmStateBar(QWidget* parent);
};
