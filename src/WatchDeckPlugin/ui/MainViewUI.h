// The plug-in's user interface as the host's frame sees it.
#pragma once

#include <QObject>
#include <QPixmap>

namespace WatchDeckPlugin {

class CMainViewUI : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The name and the picture under which a host offers an auxiliary screen.
    QString GetAppID() const;
    QPixmap GetAppIcon() const;
};

} // namespace WatchDeckPlugin
