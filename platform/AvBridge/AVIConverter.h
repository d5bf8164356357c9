// Converts recorded files to AVI in the background, one after another.
#pragma once

#include "FormatConvertObserver.h"
#include "StreamHeader.h"

#include <Bedrock/MessageLoop.h>
#include <Bedrock/ObserverList.h>

#include <memory>

namespace media {
class Interrupt;
}

namespace AvBridge {

/// The source file is never changed, and a conversion that fails leaves no destination behind.
class CAVIConverter {
public:
    CAVIConverter();
    /// Abandons the conversions that have not ended.
    ~CAVIConverter();

    void RegisterObserver(CFormatConvertObserver* observer);
    /// Once it has returned the observer is not running and is not called again.
    void AsyncUnregisterObserver(CFormatConvertObserver* observer);

    /// False for a kind of stream that cannot be converted.
    bool inputHeader(const char* header, unsigned size) const;
    void setConvertParam(const std::string& source, const std::string& destination);
    /// Recordings are not encrypted, so the key is not kept.
    void setDecryptKey(const std::string& /*key*/) {}
    /// Queues the conversion as it is set up now; its notification names both paths.
    bool startConvert(bool inBackground);

private:
    void convert(CFormatConvertObserver::Param conversion);

    CFormatConvertObserver::Param m_next;
    Bedrock::CObserverList<CFormatConvertObserver> m_observers;
    const std::unique_ptr<media::Interrupt> m_pInterrupt;
    Bedrock::CMessageLoopBase m_worker{"avi-convert"};
};

} // namespace AvBridge
