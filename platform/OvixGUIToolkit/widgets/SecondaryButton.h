// The button of a form's other commands, beside its main one; the skin draws it plainer than that.
#pragma once

#include <QPushButton>

namespace OvixGUIToolkit {

class CSecondaryButton : public QPushButton {
    Q_OBJECT

public:
    explicit CSecondaryButton(QWidget* parent = nullptr) : QPushButton(parent) { setAutoDefault(false); }
};

} // namespace OvixGUIToolkit
