// Admits one line of printable text up to a given length, as for the name of a view or a camera, or the text of one
// of the kinds below.
#pragma once

#include <QRegularExpressionValidator>

namespace OvixGUIToolkit {

class CRegExpValidator : public QRegularExpressionValidator {
    Q_OBJECT

public:
    static constexpr int kNameLength = 64;

    enum class Kind {
        // A device's stream key: letters and digits, at most 16 of them.
        StreamKey = 16,
    };

    explicit CRegExpValidator(int maxLength, QObject* parent = nullptr);
    explicit CRegExpValidator(Kind kind, QObject* parent = nullptr);
};

} // namespace OvixGUIToolkit
