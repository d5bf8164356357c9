// The button that carries out a form's main command; the skin gives it the accent colour.
#pragma once

#include <QPushButton>

namespace OvixGUIToolkit {

class CCommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CCommandButton(QWidget* parent = nullptr) : QPushButton(parent) { setDefault(true); }
};

} // namespace OvixGUIToolkit
