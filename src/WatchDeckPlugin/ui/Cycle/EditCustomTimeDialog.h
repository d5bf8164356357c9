// The small dialog in which the operator types a custom dwell time in whole seconds, 5 to 300.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

class QLineEdit;

namespace OvixGUIToolkit {
class CIntValidator;
}

class CEditCustomTimeDialog : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CEditCustomTimeDialog(QWidget* parent = nullptr);

    void SetTime(int seconds);
    /// 0 when the text is no number.
    int GetTime() const;

    /// Accepts only a time within the range; otherwise the range shows beside the field.
    void onBtnSave();

    static QString RangeText();

private:
    QLineEdit* m_pLineEditCustomTime;
    OvixGUIToolkit::CIntValidator* m_pValidator;
};
