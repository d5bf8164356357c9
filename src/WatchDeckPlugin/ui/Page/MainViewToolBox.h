// A column of collapsible pages for a left panel: the cameras and the PTZ controls.
#pragma once

#include <QToolBox>

namespace WatchDeckPlugin {

class CMainViewToolBox : public QToolBox {
    Q_OBJECT

public:
    explicit CMainViewToolBox(QWidget* parent = nullptr);

    /// The index of the new page. A null widget adds none and gives 0.
    int AddItem(QWidget* widget, const QString& title, bool withLocationBox, QWidget* sideWidget = nullptr);
    void AddCameraItem(QWidget* tree);
    void AddPTZControlItem(QWidget* ptzPanel);
};

} // namespace WatchDeckPlugin
