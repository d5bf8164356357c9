/*
 * Passes the moment chosen in the embedded calendar on as SignalDateChanged when its confirm
 * button is clicked.
 */
#include "PrecisePositionMenuWidget.h"

#include "ui_PrecisePositionMenuWidget.h"

namespace OvixPlayWindow {

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* parent)
    : CWidgetMenu(parent), m_ui(std::make_unique<Ui::CPrecisePositionMenuWidgetClassUi>())
{
    m_ui->setupUi(this);
    connect(m_ui->m_pCalendarTimeWidget, &OvixGUIToolkit::CCalendarTimeWidget::SignalClickedConfirmBtn, this,
            &CPrecisePositionMenuWidget::OnClickedConfirmBtn);
}

// Defaulted here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares it.
CPrecisePositionMenuWidget::~CPrecisePositionMenuWidget() = default;

void CPrecisePositionMenuWidget::OnClickedConfirmBtn()
{
    QDateTime dateTime;
    m_ui->m_pCalendarTimeWidget->GetDateTime(dateTime);
    emit SignalDateChanged(dateTime);
}

} // namespace OvixPlayWindow
