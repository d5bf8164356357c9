// Whether a window's right click opens its context menu.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace test {

/// Asks the window for its context menu and closes the menu as soon as it runs, so that the test goes on.
inline bool rightClickOpensMenu(QWidget& window)
{
    bool opened = false;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        if (QWidget* menu = QApplication::activePopupWidget())
            opened = menu->close();
    });
    emit window.customContextMenuRequested({10, 10});
    return opened;
}

} // namespace test
