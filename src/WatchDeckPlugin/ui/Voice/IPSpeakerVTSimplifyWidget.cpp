/*
 * Shows the talk time in a small bar and tells a click from a drag by comparing where the left
 * button went down with where it came up. The button and a click on the bar both emit
 * signalClickedExpand. The seconds are counted here, apart from the full panel's count.
 */
#include "IPSpeakerVTSimplifyWidget.h"

#include "IPSpeakerVTFullWidget.h"
#include "ui_IPSpeakerVTSimplifyWidget.h"

#include <QMouseEvent>

namespace WatchDeckPlugin {

CIPSpeakerVTSimplifyWidget::CIPSpeakerVTSimplifyWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CIPSpeakerVTSimplifyWidget>())
{
    m_ui->setupUi(this);
    connect(m_ui->m_pBtnFull, &QPushButton::clicked, this, &CIPSpeakerVTSimplifyWidget::onBtnClickedExpand);
}

CIPSpeakerVTSimplifyWidget::~CIPSpeakerVTSimplifyWidget() = default;

void CIPSpeakerVTSimplifyWidget::SetTalkTime(const QString& text, bool reset)
{
    m_ui->m_pLabelTime->setText(text);
    if (reset)
        m_talkSeconds = 0;
}

QString CIPSpeakerVTSimplifyWidget::talkTime() const
{
    return m_ui->m_pLabelTime->text();
}

void CIPSpeakerVTSimplifyWidget::onSetVoiceTalkTime()
{
    SetTalkTime(talkTimeText(++m_talkSeconds), false);
}

void CIPSpeakerVTSimplifyWidget::onBtnClickedExpand()
{
    emit signalClickedExpand();
}

void CIPSpeakerVTSimplifyWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // With the bar at (100, 50) and a press at (110, 60) the offset is (10, 10); a cursor
        // dragged to (130, 90) then moves the bar to (120, 80), so it stays under the same point.
        m_pressOffset = event->globalPos() - pos();
        m_pressGlobal = event->globalPos();
        m_pressed = true;
    }
    QWidget::mousePressEvent(event);
}

void CIPSpeakerVTSimplifyWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPos() - m_pressOffset);
    QWidget::mouseMoveEvent(event);
}

// Only the two end points are compared, so a drag that returns to the exact press point also opens
// the panel.
void CIPSpeakerVTSimplifyWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release where the press was is a click; one anywhere else ends a drag.
    if (m_pressed && event->globalPos() == m_pressGlobal)
        emit signalClickedExpand();
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace WatchDeckPlugin
