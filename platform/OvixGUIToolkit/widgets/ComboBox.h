// The kit's drop-down list, styled by the skin.
#pragma once

#include <QComboBox>

class QToolButton;

namespace OvixGUIToolkit {

class CComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

/// The press that closes the combo's open list also reaches what it lies on in the combo's window, so that "Cancel"
/// or the close button of a dialog takes one click, as everywhere else. A press on the combo itself only closes it.
/// Escape closes the list alone, also where the combo's window is a popup, such as a menu, that Escape would close.
void PassOnThePressThatClosesTheList(QComboBox& combo);
/// The same for the menu of a button in a form, such as the months of a calendar.
void PassOnThePressThatClosesTheMenu(QToolButton& button);

} // namespace OvixGUIToolkit
