// One active alarm of a camera, as the camera tree lists it.
#pragma once

#include <ovixzentor/AlarmType.h>

#include <QMetaType>
#include <QString>

namespace WatchDeckPlugin {

struct AlarmParam {
    static constexpr ovixzentor::Alarm::AlarmType kMotionDetection = 3;

    ovixzentor::Alarm::AlarmType type = kMotionDetection;
    QString name = {};
};

} // namespace WatchDeckPlugin

Q_DECLARE_METATYPE(WatchDeckPlugin::AlarmParam)
