// Admits one line of printable text up to a given length, as for the name of a view or a camera.
#pragma once

#include <QRegularExpressionValidator>

namespace OvixGUIToolkit {

class CRegExpValidator : public QRegularExpressionValidator {
    Q_OBJECT

public:
    static constexpr int kNameLength = 64;

    explicit CRegExpValidator(int maxLength, QObject* parent = nullptr);
};

} // namespace OvixGUIToolkit
