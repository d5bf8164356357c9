// Asks for a tag's new name, beside the moment that the tag marks.
#pragma once

#include "BaseDialogWithBottom.h"

class QLabel;
class QLineEdit;

namespace OvixGUIToolkit {

class CTagEditDialog : public CBaseDialogWithBottom {
    Q_OBJECT

public:
    /// Names of tags are kept short, as recorders keep them.
    static constexpr int kMaxNameLength = 64;

    explicit CTagEditDialog(QWidget* parent = nullptr);

    void SetTagTime(const QString& time);
    void SetInputText(const QString& text);

signals:
    /// On confirmation with a name that is not blank; the dialog closes then.
    void SignalSaveInput(const QString& time, const QString& name);

private:
    void save();

    QLabel* m_time;
    QLineEdit* m_name;
};

} // namespace OvixGUIToolkit
