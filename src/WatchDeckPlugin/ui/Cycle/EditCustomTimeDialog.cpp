/*
 * Lays out a single number field with its unit and accepts the dialog only when the number lies
 * within the limits for custom dwell times. The validator bounds what can be typed, and the save
 * handler does the deciding check. The tooltip and the refusal share one range text. A caller can
 * set the starting time before showing the dialog and read the result back after it is accepted.
 */
#include "EditCustomTimeDialog.h"

#include "CycleConfigWidget.h"

#include <OvixGUIToolkit/widgets/IntValidator.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

constexpr QSize kDialogSize{272, 188};
constexpr QSize kFieldSize{96, 32};
// The field takes what may become a time while it is typed; Save checks the range.
constexpr int kLowestTyped = 1;
constexpr int kDefaultTime = 20;

} // namespace

CEditCustomTimeDialog::CEditCustomTimeDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pLineEditCustomTime(new QLineEdit), m_pValidator(nullptr)
{
    QWidget* content = GetSetUpUiWidget();
    auto* outer = new QGridLayout(content);
    outer->setObjectName("gridLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(content);
    body->setObjectName("m_pEditCustomTimeContent");
    outer->addWidget(body, 0, 0);
    auto* grid = new QGridLayout(body);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins(24, 0, 24, 0);
    // The expanding spacers above and below the field row take equal shares of the spare height,
    // which keeps the row vertically centred.
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName("horizontalLayout");
    row->setSpacing(8);
    m_pLineEditCustomTime->setObjectName("m_pLineEditCustomTime");
    m_pLineEditCustomTime->setFixedSize(kFieldSize);
    row->addWidget(m_pLineEditCustomTime);
    auto* unit = new QLabel(QCoreApplication::translate("CEditCustomTimeDialogUi", "Seconds"), body);
    unit->setObjectName("label_2");
    unit->setFixedSize(kFieldSize);
    row->addWidget(unit);
    grid->addLayout(row, 1, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    setWindowFlag(Qt::Tool);
    setFixedSize(kDialogSize);
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
    SetTitle(tr("CustomDwellTime"));
    SetConfirmBtnText(tr("Save"));
    // With 1 as the lower bound, the 3 on the way to 30 is already in range. The upper bound is
    // the same constant that the save check uses.
    m_pValidator = new OvixGUIToolkit::CIntValidator(kLowestTyped, CCycleConfigWidget::kLongestCustomTime, this);
    m_pLineEditCustomTime->setText(QString::number(kDefaultTime));
    m_pLineEditCustomTime->setValidator(m_pValidator);
    m_pLineEditCustomTime->setToolTip(RangeText());
    ReConnect(this, &CEditCustomTimeDialog::onBtnSave);
}

QString CEditCustomTimeDialog::RangeText()
{
    // The limits are literal text here, so a change to the constants in CCycleConfigWidget has to
    // be repeated in this string.
    return tr("TimeRange") + " [5~300]";
}

void CEditCustomTimeDialog::SetTime(int seconds)
{
    m_pLineEditCustomTime->setText(QString::number(seconds));
}

int CEditCustomTimeDialog::GetTime() const
{
    // toInt gives 0 for an empty field, and onBtnSave turns that down as it does any time below
    // the shortest one.
    return m_pLineEditCustomTime->text().trimmed().toInt();
}

void CEditCustomTimeDialog::onBtnSave()
{
    const int seconds = GetTime();
    if (seconds < CCycleConfigWidget::kShortestCustomTime || seconds > CCycleConfigWidget::kLongestCustomTime) {
        OvixGUIToolkit::CToolTip::ShowText(m_pLineEditCustomTime->mapToGlobal(QPoint(0, 0)), RangeText(),
                                           m_pLineEditCustomTime);
        // Returning without accept keeps the dialog open with the typed text still in the field.
        return;
    }
    accept();
}
