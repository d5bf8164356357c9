#include "NotifyCenterManager.h"

#include <Bedrock/MessageLoop.h>

namespace desksharedcore {

void CNotifyCenterManager::Post(NotifyCenterMessage message)
{
    // The board lives as long as the process, so the task may hold it by pointer.
    Bedrock::CMessageLoopForNotify::Instance()->PostTask(
        Bedrock::MakeTask([this, message = std::move(message)] { tell(message); }));
}

void CNotifyCenterManager::tell(const NotifyCenterMessage& message)
{
    m_observers.ForEach([&message](INotifyCenterManagerObserver& observer) { observer.Update(message); });
}

} // namespace desksharedcore
