// Turns the notifications of a view or of the view manager into a signal that is emitted on the GUI thread.
#pragma once

#include "ViewEvents.h"

#include <UtilityKit/Handover.h>

#include <QObject>
#include <QPointer>

#include <functional>

namespace ScreenModelKit {

// Make this a member of the emitter. It then stops observing, and waits for a running Update, before the emitter's
// QObject goes; and the notify thread never calls into an object that is half built or half destroyed.
template <class Subject, class Observer, class Event> class CSubscription final : Observer {
public:
    template <class Emitter>
    CSubscription(Subject& subject, Emitter* emitter, void (Emitter::*signal)(const Event&))
        : m_subject(subject), m_pEmitter(emitter), m_emit([=](const Event& event) { (emitter->*signal)(event); })
    {
        m_subject.AddObserver(this);
    }

    ~CSubscription() { m_subject.RemoveObserver(this); }

    Q_DISABLE_COPY(CSubscription)

private:
    void Update(const typename Observer::Param& param) override
    {
        utilkitlib::PostToGuiThread([emitter = m_pEmitter, emitSignal = m_emit, event = Event(param)] {
            if (emitter)
                emitSignal(event);
        });
    }

    Subject& m_subject;
    /// Made on the GUI thread, where the emitter is deleted, and only copied on the notify thread.
    const QPointer<QObject> m_pEmitter;
    const std::function<void(const Event&)> m_emit;
};

using CViewSubscription = CSubscription<ovixzentor::IView, ovixzentor::IViewObserver, CViewEvent>;
using CViewManagerSubscription =
    CSubscription<ovixzentor::IViewManager, ovixzentor::IViewManagerObserver, CViewManagerEvent>;

} // namespace ScreenModelKit
