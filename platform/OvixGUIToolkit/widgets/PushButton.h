// The kit's ordinary button, styled by the skin; CCommandButton is the one that carries out a form's command.
#pragma once

#include <QPushButton>

namespace OvixGUIToolkit {

class CPushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

} // namespace OvixGUIToolkit
