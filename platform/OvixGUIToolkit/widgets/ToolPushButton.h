// The kit's small button of a tool strip: an icon without a frame, which the skin gives its look by name.
#pragma once

#include <QPushButton>

namespace OvixGUIToolkit {

class CToolPushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

} // namespace OvixGUIToolkit
