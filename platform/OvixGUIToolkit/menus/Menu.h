// A menu that draws the marks of its checked CActionwithRightIcon entries.
#pragma once

#include <QMenu>

namespace OvixGUIToolkit {

class CMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace OvixGUIToolkit
