// The alarm types that play windows show, grouped into kinds: an end of any type of a kind ends the whole kind.
#pragma once

#include <ovixzentor/AlarmType.h>

#include <optional>

namespace OvixPlayWindow {

struct AlarmKind {
    int position;
    /// Whether a window that starts the camera during the alarm shows it too.
    bool replayed;

    bool operator<(const AlarmKind& other) const { return position < other.position; }
};

/// Nothing for a type that play windows do not show.
std::optional<AlarmKind> alarmKindOf(ovixzentor::Alarm::AlarmType type);

} // namespace OvixPlayWindow
