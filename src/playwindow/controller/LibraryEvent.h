// The base of the events that carry a library's notification, by value, from its thread to the GUI thread.
#pragma once

#include <Bedrock/Error.h>

#include <QEvent>
#include <QMetaType>

#include <utility>

namespace OvixPlayWindow {

/// Such an event is never posted: it is the argument of a queued signal. `Event` is the derived class.
template <class Event, class Notification, class State> class CLibraryEvent : public QEvent {
public:
    using Param = Notification;
    using StateType = State;

    State GetState() const { return m_state; }
    int GetErrorModelCode() const { return m_param.errorModule; }
    int GetErrorCode() const { return m_param.errorCode; }
    Bedrock::Error::ErrorCode GetError() const { return {m_param.errorModule, m_param.errorCode}; }

protected:
    CLibraryEvent(State state, Param param) : QEvent(QEvent::User), m_state(state), m_param(std::move(param))
    {
        qRegisterMetaType<Event>();
    }

    const Param& param() const { return m_param; }

private:
    State m_state;
    Param m_param;
};

template <class State> struct StateRow {
    int libraryCode;
    State state;
};

/// `State::None` for a code that has no row.
template <class State, std::size_t Count> State StateOf(int libraryCode, const StateRow<State> (&rows)[Count])
{
    for (const StateRow<State>& row : rows) {
        if (row.libraryCode == libraryCode)
            return row.state;
    }
    return State::None;
}

} // namespace OvixPlayWindow
