#include "ParkConfigDialog.h"

#include "ui_ParkConfigDialog.h"

#include <OvixGUIToolkit/widgets/ToolTip.h>

#include <QRegularExpressionValidator>

namespace OvixPlayWindow {
namespace {

constexpr QSize kDialogSize(340, 135);
// The whole numbers 5 to 720 without leading zeros; while they are typed, 1 to 4 are allowed as a beginning.
constexpr char kParkSeconds[] = "^([5-9]|[1-9][0-9]|[1-6][0-9][0-9]|7[0-1][0-9]|720)$";

} // namespace

CLightHouseConfig::CLightHouseConfig(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::CLightHouseConfig>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    GetSetUpUiWidget()->resize(542, 93);
    SetTitle(tr("One-touchPark"));
    setFixedSize(kDialogSize);
    m_ui->m_pLineEditTime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kParkSeconds)), this));
    m_ui->m_pLineEditTime->setToolTip(tr("Range%1To%2").arg(kMinimumSeconds).arg(kMaximumSeconds));
    m_ui->m_pLineEditTime->setText(QString::number(kMinimumSeconds));
    ReConnect(this, &CLightHouseConfig::onClickedConfirmBtn);
}

CLightHouseConfig::~CLightHouseConfig() = default;

int CLightHouseConfig::GetParkTime() const
{
    return m_ui->m_pLineEditTime->text().toInt();
}

void CLightHouseConfig::onClickedConfirmBtn()
{
    QLineEdit& field = *m_ui->m_pLineEditTime;
    const QPoint place = field.mapToGlobal(QPoint());
    if (field.text().isEmpty()) {
        OvixGUIToolkit::CToolTip::ShowText(place, tr("CannotBeEmpty"), &field);
        return;
    }
    // The field lets 1 to 4 stand as the beginning of a longer number; the camera would get a time out of range.
    if (!field.hasAcceptableInput()) {
        OvixGUIToolkit::CToolTip::ShowText(place, field.toolTip(), &field);
        return;
    }
    accept();
}

} // namespace OvixPlayWindow
