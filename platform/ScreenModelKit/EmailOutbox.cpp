/*
 * Hands a message to the host by signal; unanswered, it counts as refused.
 */
#include "EmailOutbox.h"

namespace ScreenModelKit {

bool CEmailOutbox::submit(const EmailMessage& message)
{
    bool taken = false;
    emit SignalEmailSubmitted(message, taken);
    return taken;
}

} // namespace ScreenModelKit
