// A menu whose content is a form of widgets laid out on the menu itself, such as a date picker under an entry.
#pragma once

#include "Menu.h"

namespace OvixGUIToolkit {

class CWidgetMenu : public CMenu {
    Q_OBJECT

public:
    using CMenu::CMenu;

    /// The form's size, and the entries' if the menu has any besides.
    QSize sizeHint() const override;

protected:
    /// The form's drop-down lists hand on the press that closes them and close alone on Escape, as in a dialog.
    void showEvent(QShowEvent* event) override;
    /// A click on the form's background is no pick; the menu stays open.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// The keys go to the field that has the focus, not to a search of the entries; Escape still closes.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace OvixGUIToolkit
