// A date and a time of day to the second, picked in a calendar and a time field and confirmed by a button.
#pragma once

#include <QDateTime>
#include <QWidget>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

namespace OvixGUIToolkit {

class CCalendarTimeWidget : public QWidget {
    Q_OBJECT

public:
    /// Shows the present moment until told otherwise.
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void GetDateTime(QDateTime& dateTime) const;
    void SetDateTime(const QDateTime& dateTime);

signals:
    void SignalClickedConfirmBtn();

private:
    QCalendarWidget* const m_pCalendar;
    QTimeEdit* const m_pTimeEdit;
    QPushButton* const m_pBtnConfirm;
};

} // namespace OvixGUIToolkit
