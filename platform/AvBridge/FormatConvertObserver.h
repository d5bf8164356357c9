// Hears how the conversion of a file has ended.
#pragma once

#include <Bedrock/ErrorPairs.h>

#include <string>

namespace AvBridge {

class CFormatConvertObserver {
public:
    enum Code : int { ConvertFinished = 1, ConvertFailed = 2 };

    struct Param {
        int code = ConvertFinished;
        std::string destinationPath;
        std::string sourcePath;
        int errorModule = Bedrock::Error::kClientModule;
        int errorCode = 0;
    };

    virtual ~CFormatConvertObserver() = default;

    /// Runs on a thread of the library, once for each conversion.
    virtual void Update(const Param& param) = 0;
};

} // namespace AvBridge
