// A change of one element of the logic model that leaves it in its place.
#pragma once

#include <QMetaType>

#include <string>
#include <utility>

namespace ScreenModelKit {

class CElementEvent {
public:
    enum class StateType { Online = 1, Offline = 2, Renamed = 5 };

    CElementEvent() = default;
    CElementEvent(StateType stateType, std::string elementGuid)
        : m_stateType(stateType), m_elementGuid(std::move(elementGuid))
    {
    }

    StateType GetStateType() const { return m_stateType; }
    const std::string& GetElementGUID() const { return m_elementGuid; }

private:
    StateType m_stateType = StateType::Online;
    std::string m_elementGuid;
};

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ScreenModelKit::CElementEvent)
