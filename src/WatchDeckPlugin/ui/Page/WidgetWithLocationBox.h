// A tree below a search box that finds its rows.
#pragma once

#include <QWidget>

namespace OvixGUIToolkit {
class CLocationViewWidget;
}

namespace WatchDeckPlugin {

class CWidgetWithLocationBox : public QWidget {
    Q_OBJECT

public:
    /// A side widget sits to the left of the search box.
    explicit CWidgetWithLocationBox(QWidget* parent = nullptr, QWidget* sideWidget = nullptr);

    void SetView(QWidget* tree);

private:
    OvixGUIToolkit::CLocationViewWidget* const m_pLocationBox;
};

} // namespace WatchDeckPlugin
