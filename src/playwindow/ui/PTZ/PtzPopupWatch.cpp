#include "PtzPopupWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

CPtzPopupWatch::CPtzPopupWatch(std::function<void()> lost, QObject* parent) : QObject(parent), m_lost(std::move(lost))
{
}

CPtzPopupWatch::~CPtzPopupWatch()
{
    SetHeld(false);
}

void CPtzPopupWatch::SetHeld(bool held)
{
    if (held == m_bHeld)
        return;
    m_bHeld = held;
    if (held)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool CPtzPopupWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
        SetHeld(false);
        m_lost();
    }
    return false;
}
