#include "PlayWindowDrag.h"

#include <OvixGUIToolkit/core/Drag.h>
#include <playwindow/logical/DragProperties.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace {

bool carriesView(const QDropEvent& event)
{
    return event.mimeData()->property(DragProperty::kViewID).isValid();
}

void acceptAsMove(QDropEvent& event)
{
    event.setDropAction(Qt::MoveAction);
    event.accept();
}

} // namespace

void CPlayWindowDrag::OnPress(const QMouseEvent& event)
{
    m_ptPress = event.pos();
}

void CPlayWindowDrag::OnMove(const QMouseEvent& event)
{
    if (!m_ptPress || !event.buttons().testFlag(Qt::LeftButton)
        || (event.pos() - *m_ptPress).manhattanLength() < QApplication::startDragDistance())
        return;

    // The drag swallows the release.
    m_ptPress.reset();

    auto* data = new QMimeData;
    data->setProperty(m_dragFromProperty.constData(), m_iWndIndex);
    auto* drag = new QDrag(&m_window);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(":/OvixZentor/Tree/Images/Public/Control/Tree/Camera.png"));
    OvixGUIToolkit::RunDrag(*drag, Qt::MoveAction);
}

void CPlayWindowDrag::OnDragEnter(QDropEvent& event, const QObject* source) const
{
    if (isFromElsewhere(source) && (IsDragSourceAccepted(source) || carriesView(event)))
        acceptAsMove(event);
}

void CPlayWindowDrag::OnDragMove(QDropEvent& event, const QObject* source) const
{
    if (isFromElsewhere(source))
        acceptAsMove(event);
}

void CPlayWindowDrag::OnDrop(QDropEvent& event, const QObject* source)
{
    const bool accepted = IsDragSourceAccepted(source);
    if (!isFromElsewhere(source) || !(accepted || carriesView(event))) {
        event.ignore();
        return;
    }

    const QVariant fromWindow = event.mimeData()->property(m_dragFromProperty.constData());
    if (accepted && fromWindow.isValid()) {
        emit SignalExchangePlayWindow(fromWindow.toInt(), m_iWndIndex);
    } else {
        emit SignalDropEvent(&event);
        if (accepted)
            emit SignalResourceDropped();
    }
    acceptAsMove(event);
}

bool CPlayWindowDrag::isFromElsewhere(const QObject* source) const
{
    return source && source != &m_window;
}

bool CPlayWindowDrag::IsDragSourceAccepted(const QObject* source) const
{
    const bool isPeer = source && m_window.metaObject()->cast(source) != nullptr;
    if (isPeer)
        return !m_peerTest || m_peerTest(*source);
    return std::count(m_listDragSources.begin(), m_listDragSources.end(), source) > 0;
}
