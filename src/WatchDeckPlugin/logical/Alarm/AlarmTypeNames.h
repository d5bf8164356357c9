// The names under which the play windows and the camera tree show alarms.
#pragma once

#include <ovixzentor/AlarmType.h>

#include <QString>

namespace WatchDeckPlugin {

/// Translated; empty for a type that has no name.
QString getAlarmTypeName(ovixzentor::Alarm::AlarmType type);

} // namespace WatchDeckPlugin
