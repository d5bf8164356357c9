/*
 * Joins a calendar and a time field into one QDateTime. SetDateTime splits a moment between the
 * two fields and GetDateTime puts it together again, so the fields themselves hold the only state.
 * The confirm button emits a signal without a value; the choice has to be read with GetDateTime.
 */
#include "CalendarTimeWidget.h"

#include "ComboBox.h"
#include "CommandButton.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QLabel>
#include <QTimeEdit>
#include <QToolButton>

namespace OvixGUIToolkit {
namespace {

constexpr int kSpacing = 6;
constexpr int kFieldHeight = 28;
constexpr int kButtonWidth = 96;
constexpr QSize kCalendarSize(320, 220);

} // namespace

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pCalendar(new QCalendarWidget(this)), m_pTimeEdit(new QTimeEdit(this)),
      m_pBtnConfirm(new CCommandButton(this))
{
    m_pCalendar->setObjectName("m_pCalendar");
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pCalendar->setGridVisible(false);
    m_pCalendar->setMinimumSize(kCalendarSize);
    // The month button is found by the object name that Qt gives it inside the calendar; if no
    // child has that name, the step is skipped.
    if (auto* months = m_pCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
        PassOnThePressThatClosesTheMenu(*months);

    auto* timeLabel = new QLabel(tr("Time"), this);
    timeLabel->setObjectName("m_pLabelTime");
    m_pTimeEdit->setObjectName("m_pTimeEdit");
    m_pTimeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_pTimeEdit->setFixedHeight(kFieldHeight);
    m_pBtnConfirm->setObjectName("m_pBtnConfirm");
    m_pBtnConfirm->setText(tr("Confirm"));
    m_pBtnConfirm->setFixedSize(kButtonWidth, kFieldHeight);
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &CCalendarTimeWidget::SignalClickedConfirmBtn);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(kSpacing);
    bottom->addWidget(timeLabel);
    bottom->addWidget(m_pTimeEdit, 1);
    bottom->addWidget(m_pBtnConfirm);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kSpacing, 0, kSpacing);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_pCalendar, 1);
    layout->addLayout(bottom);

    const QDateTime now = QDateTime::currentDateTime();
    // The field shows whole seconds, so the milliseconds are taken off: 10:15:30.480 becomes
    // 10:15:30.000, and GetDateTime returns just what is displayed.
    SetDateTime(now.addMSecs(-now.time().msec()));
}

void CCalendarTimeWidget::GetDateTime(QDateTime& dateTime) const
{
    // The result is in local time, whatever time zone SetDateTime was given, since the fields keep
    // only a date and a time of day.
    dateTime = QDateTime(m_pCalendar->selectedDate(), m_pTimeEdit->time());
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& dateTime)
{
    m_pCalendar->setSelectedDate(dateTime.date());
    m_pTimeEdit->setTime(dateTime.time());
}

} // namespace OvixGUIToolkit
