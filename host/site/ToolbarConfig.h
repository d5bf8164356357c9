// The buttons of the play windows' toolbars; the standard set until another is given.
#pragma once

#include <Bedrock/ObserverList.h>
#include <ovixzentor/IToolbarConfig.h>

namespace host {

class CToolbarConfig : public ovixzentor::IToolbarConfig {
public:
    ovixzentor::ToolbarStruct getToolbarStruct() const override;
    void setToolbarStruct(const ovixzentor::ToolbarStruct& toolbar);

    void registerObserver(ovixzentor::IToolbarConfigObserver* observer) override { m_observers.Add(observer); }
    void unregisterObserver(ovixzentor::IToolbarConfigObserver* observer) override { m_observers.Remove(observer); }

private:
    mutable std::mutex m_mutex;
    ovixzentor::ToolbarStruct m_toolbar;
    Bedrock::CObserverList<ovixzentor::IToolbarConfigObserver> m_observers;
};

} // namespace host
