// An error pair as a value of queued signals. Every file that registers or queues one sees this declaration, so that
// all of them agree on the type.
#pragma once

#include <Bedrock/Error.h>

#include <QMetaType>

Q_DECLARE_METATYPE(Bedrock::Error::ErrorCode)
