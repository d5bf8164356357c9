/*
 * Adds a button row under the base dialog's form; confirm accepts the dialog until ReConnect
 * redirects it, and cancel rejects it.
 */
#include "BaseDialogWithBottom.h"

#include <OvixGUIToolkit/widgets/CommandButton.h>

#include <QBoxLayout>

namespace OvixGUIToolkit {
namespace {

constexpr QSize kButtonSize(96, 32);

} // namespace

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent), m_confirmButton(new CCommandButton(this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    m_confirmButton->setText(tr("OK"));
    m_confirmButton->setObjectName("m_pConfirmBtn");
    m_cancelButton->setObjectName("m_pCancelBtn");
    // Made through ReConnect so that the connection is remembered and a later call can replace it.
    ReConnect(this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 14);
    bottom->setSpacing(8);
    bottom->addStretch();
    for (QPushButton* button : {m_confirmButton, m_cancelButton}) {
        button->setMinimumSize(kButtonSize);
        bottom->addWidget(button);
    }
    // The cast relies on the base constructor having installed a QVBoxLayout; the row lands below
    // the content widget.
    static_cast<QBoxLayout*>(layout())->addLayout(bottom);
}

} // namespace OvixGUIToolkit
