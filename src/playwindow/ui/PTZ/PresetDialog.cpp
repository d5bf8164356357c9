#include "PresetDialog.h"

#include "PresetNames.h"
#include "PtzTableRoles.h"
#include "ui_PresetDialog.h"

#include <OvixGUIToolkit/widgets/ComboBox.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>

#include <QKeyEvent>

namespace OvixPlayWindow {
namespace {

constexpr QSize kDialogSize(324, 160);

} // namespace

CInputPresetInfoDlg::CInputPresetInfoDlg(QWidget* parent, bool fishEye)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::CInputPresetInfoClass>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kDialogSize);
    SetCloseBtnVisible(true);
    SetNameMaxLength(CPresetNames::kMaxNameLength);
    for (int number = 0; number < kPresetNumbers; ++number)
        m_ui->m_pPresetComboBox->addItem(tr("Preset") + TwoDigits(number + 1), number);
    OvixGUIToolkit::PassOnThePressThatClosesTheList(*m_ui->m_pPresetComboBox);
    m_ui->labelName->setVisible(!fishEye);
    m_ui->m_pEditName->setVisible(!fishEye);
    m_ui->m_pPresetlabel->setVisible(fishEye);
    m_ui->m_pPresetComboBox->setVisible(fishEye);
    ReConnect(this, &CInputPresetInfoDlg::ClickedOKBtn);
    m_ui->m_pEditName->setFocus();
}

CInputPresetInfoDlg::~CInputPresetInfoDlg() = default;

QString CInputPresetInfoDlg::GetPresetName() const
{
    return m_ui->m_pEditName->text().trimmed();
}

void CInputPresetInfoDlg::SetPresetName(const QString& name)
{
    m_ui->m_pEditName->setText(name);
}

void CInputPresetInfoDlg::SetNameMaxLength(int length)
{
    delete m_ui->m_pEditName->validator();
    m_ui->m_pEditName->setValidator(new OvixGUIToolkit::CRegExpValidator(length, m_ui->m_pEditName));
}

void CInputPresetInfoDlg::ClickedOKBtn()
{
    const QString name = GetPresetName();
    const QPoint corner = m_ui->m_pEditName->mapToGlobal(QPoint());
    if (!m_ui->m_pEditName->isHidden() && name.isEmpty()) {
        OvixGUIToolkit::CToolTip::ShowText(corner, tr("TheNameIsRequired"), m_ui->m_pEditName);
        return;
    }
    emit ClickedOKSig(name, m_ui->m_pPresetComboBox->currentData().toInt(), corner);
}

void CInputPresetInfoDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickedOKBtn();
        return;
    default:
        CBaseDialogWithBottom::keyPressEvent(event);
    }
}

} // namespace OvixPlayWindow
