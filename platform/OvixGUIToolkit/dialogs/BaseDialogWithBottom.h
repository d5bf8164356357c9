// A dialog with a confirm and a cancel button below its form.
#pragma once

#include "BaseDialog.h"

#include <QPushButton>

namespace OvixGUIToolkit {

class CBaseDialogWithBottom : public CBaseDialog {
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);

    void SetConfirmBtnText(const QString& text) { m_confirmButton->setText(text); }
    void SetCancelBtnVisible(bool visible) { m_cancelButton->setVisible(visible); }
    QPushButton* GetConfirmBtn() const { return m_confirmButton; }
    QPushButton* GetCancelBtn() const { return m_cancelButton; }

    /// The confirm button calls the slot from now on and no longer accepts the dialog itself.
    template <class Receiver, class Slot> void ReConnect(Receiver* receiver, Slot slot)
    {
        disconnect(m_onConfirm);
        m_onConfirm = connect(m_confirmButton, &QPushButton::clicked, receiver, slot);
    }

private:
    QPushButton* m_confirmButton;
    QPushButton* m_cancelButton;
    QMetaObject::Connection m_onConfirm;
};

} // namespace OvixGUIToolkit
