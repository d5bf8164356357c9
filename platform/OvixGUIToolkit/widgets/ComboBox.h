// The kit's drop-down list, styled by the skin.
#pragma once

#include <QComboBox>

namespace OvixGUIToolkit {

class CComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

/// The press that closes the combo's open list also reaches what it lies on in the combo's window, so that "Cancel"
/// or the close button of a dialog takes one click, as everywhere else. A press on the combo itself only closes it.
void PassOnThePressThatClosesTheList(QComboBox& combo);

} // namespace OvixGUIToolkit
