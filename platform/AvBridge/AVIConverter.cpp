#include "AVIConverter.h"

#include <media/ErrorPair.h>
#include <media/MediaFile.h>

#include <string_view>

namespace AvBridge {

using namespace Bedrock::Error;

CAVIConverter::CAVIConverter() : m_pInterrupt(std::make_unique<media::Interrupt>()) {}

CAVIConverter::~CAVIConverter()
{
    m_pInterrupt->cancel();
    m_worker.Stop();
}

void CAVIConverter::RegisterObserver(CFormatConvertObserver* observer)
{
    m_observers.Add(observer);
}

void CAVIConverter::AsyncUnregisterObserver(CFormatConvertObserver* observer)
{
    m_observers.Remove(observer);
}

bool CAVIConverter::inputHeader(const char* header, unsigned size) const
{
    const std::string_view known(kRecordingHeader, kStreamHeaderSize);
    return (header && std::string_view(header, size) == known) || Fail(kUnsupportedFormat);
}

void CAVIConverter::setConvertParam(const std::string& source, const std::string& destination)
{
    m_next.sourcePath = source;
    m_next.destinationPath = destination;
}

bool CAVIConverter::startConvert(bool inBackground)
{
    if (m_next.sourcePath.empty() || m_next.destinationPath.empty() || m_next.sourcePath == m_next.destinationPath)
        return Fail(kInvalidParameter);

    m_worker.PostTask(Bedrock::MakeTask([this, conversion = m_next] { convert(conversion); }));
    if (!inBackground)
        m_worker.WaitUntilIdle();
    return true;
}

void CAVIConverter::convert(CFormatConvertObserver::Param conversion)
{
    const std::error_code error = media::convertToAvi(conversion.sourcePath, conversion.destinationPath, *m_pInterrupt);
    if (m_pInterrupt->isCancelled())
        return;

    const ErrorCode pair = media::toErrorPair(error);
    conversion.code = error ? CFormatConvertObserver::ConvertFailed : CFormatConvertObserver::ConvertFinished;
    conversion.errorModule = pair.module;
    conversion.errorCode = pair.code;
    m_observers.ForEach([&conversion](CFormatConvertObserver& observer) { observer.Update(conversion); });
}

} // namespace AvBridge
