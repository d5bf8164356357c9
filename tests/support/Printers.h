// Lets GoogleTest show Qt's and Bedrock's values in its failure messages.
#pragma once

#include <Bedrock/Error.h>

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace Bedrock::Error {

inline void PrintTo(ErrorCode error, std::ostream* out)
{
    *out << error.module << '-' << error.code;
}

} // namespace Bedrock::Error
