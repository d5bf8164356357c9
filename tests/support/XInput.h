// Input as the X server hands it over, for the tests that run on a server of their own with a window manager: while a
// popup is open, it holds the pointer and the keyboard and takes a press first.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace test {

/// Moves the pointer to `place`, in the coordinates of the screen, and clicks the left button there.
inline void clickAt(const QPoint& place)
{
    ASSERT_EQ(QProcess::execute("xdotool",
                                {"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "1"}),
              0);
}

inline void clickOn(const QWidget& widget)
{
    clickAt(widget.mapToGlobal(widget.rect().center()));
}

/// Types one key, named as xdotool names it, such as "Escape".
inline void pressKey(const char* key)
{
    ASSERT_EQ(QProcess::execute("xdotool", {"key", key}), 0);
}

} // namespace test
