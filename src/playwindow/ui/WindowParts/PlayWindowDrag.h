// Drags that start on a play window or end on it: another window to change places with, or a resource to show.
#pragma once

#include "PointerTools.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QMouseEvent;
class QWidget;

// Dragging is what the pointer does over a picture while no other tool is on.
class CPlayWindowDrag : public QObject, public CPointerTool {
    Q_OBJECT

public:
    explicit CPlayWindowDrag(QWidget& window) : m_window(window) {}

    void SetWndIndex(int index) { m_iWndIndex = index; }
    int GetWindowIndex() const { return m_iWndIndex; }
    void SetDragSourceList(const QList<QObject*>& sources) { m_listDragSources = sources; }
    /// Another window of the same kind is accepted as a source only when it passes this test; without one, always.
    void SetPeerTest(std::function<bool(const QObject& peer)> test) { m_peerTest = std::move(test); }
    /// The drag data's property that carries the dragged window's index; each kind of window has its own.
    void SetDragFromProperty(QByteArray name) { m_dragFromProperty = std::move(name); }
    bool IsDragSourceAccepted(const QObject* source) const;

    void OnPress(const QMouseEvent& event) override;
    void OnRelease() override { m_ptPress.reset(); }
    // Runs the drag once the pointer has moved far enough from the press.
    void OnMove(const QMouseEvent& event) override;

    // Qt names an event's source only while a real drag runs, so it is passed beside the event.
    void OnDragEnter(QDropEvent& event, const QObject* source) const;
    void OnDragMove(QDropEvent& event, const QObject* source) const;
    void OnDrop(QDropEvent& event, const QObject* source);

signals:
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalResourceDropped();

private:
    bool isFromElsewhere(const QObject* source) const;

    QWidget& m_window;
    int m_iWndIndex = -1;
    std::optional<QPoint> m_ptPress;
    QList<QObject*> m_listDragSources;
    std::function<bool(const QObject&)> m_peerTest;
    QByteArray m_dragFromProperty = "CStreamPlayWindowDragFrom";
};
