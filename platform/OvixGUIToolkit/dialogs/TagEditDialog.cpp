/*
 * Lets the operator rename a tag and emits the trimmed name together with the time on show.
 * SetTagTime and SetInputText fill the fields before the dialog is used; save emits first and then
 * accepts.
 */
#include "TagEditDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace OvixGUIToolkit {

CTagEditDialog::CTagEditDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_time(new QLabel(GetSetUpUiWidget())), m_name(new QLineEdit(GetSetUpUiWidget()))
{
    SetTitle(tr("EditTag"));
    m_time->setTextFormat(Qt::PlainText);
    m_name->setObjectName("m_pTagName");
    m_name->setMaxLength(kMaxNameLength);
    auto* form = new QFormLayout(GetSetUpUiWidget());
    form->setContentsMargins(16, 16, 16, 8);
    form->addRow(tr("Time"), m_time);
    form->addRow(tr("TagName"), m_name);
    ReConnect(this, &CTagEditDialog::save);
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { GetConfirmBtn()->setEnabled(!text.trimmed().isEmpty()); });
}

void CTagEditDialog::SetTagTime(const QString& time)
{
    m_time->setText(time);
}

void CTagEditDialog::SetInputText(const QString& text)
{
    m_name->setText(text);
    // Selected, so that typing replaces the old name at once.
    m_name->selectAll();
}

void CTagEditDialog::save()
{
    const QString name = m_name->text().trimmed();
    // The button follows only changes of the text, so save checks for a blank name itself and
    // leaves the dialog open.
    if (name.isEmpty())
        return;
    emit SignalSaveInput(m_time->text(), name);
    accept();
}

} // namespace OvixGUIToolkit
