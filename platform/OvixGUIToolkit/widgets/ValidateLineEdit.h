// A field that takes only what its validator accepts, such as a number within a range.
#pragma once

#include <QLineEdit>

namespace OvixGUIToolkit {

class CValidateLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// Whether the text as it stands is complete by the validator's measure; true without a validator.
    bool IsAcceptable() const { return hasAcceptableInput(); }
};

} // namespace OvixGUIToolkit
