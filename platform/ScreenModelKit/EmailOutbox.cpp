#include "EmailOutbox.h"

#include <QMetaMethod>

namespace ScreenModelKit {

bool CEmailOutbox::submit(const EmailMessage& message)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&CEmailOutbox::SignalEmailSubmitted)))
        return false;
    emit SignalEmailSubmitted(message);
    return true;
}

} // namespace ScreenModelKit
