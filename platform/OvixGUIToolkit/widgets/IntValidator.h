// Admits whole numbers between a least and a greatest value.
#pragma once

#include <QIntValidator>

namespace OvixGUIToolkit {

class CIntValidator : public QIntValidator {
    Q_OBJECT

public:
    CIntValidator(int minimum, int maximum, QObject* parent = nullptr) : QIntValidator(minimum, maximum, parent) {}
};

} // namespace OvixGUIToolkit
