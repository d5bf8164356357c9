#include "DownloadAviConversion.h"

#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <Kvx/Kvx.h>
#include <UtilityKit/Handover.h>

#include <QPointer>

namespace OvixPlayWindow {

CDownloadAviConversion::CDownloadAviConversion(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<std::string>("std::string");
    m_limit.setSingleShot(true);
    m_limit.setInterval(kDefaultLimit);
    connect(&m_limit, &QTimer::timeout, this, &CDownloadAviConversion::giveUp);
}

CDownloadAviConversion::~CDownloadAviConversion()
{
    abandon();
}

std::string CDownloadAviConversion::aviPathOf(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("\\/");
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".avi";
}

bool CDownloadAviConversion::start(const std::string& downloadPath, const char* header, unsigned headerSize)
{
    abandon();
    auto converter = std::make_unique<AvBridge::CAVIConverter>();
    converter->RegisterObserver(this);
    m_source = downloadPath;
    m_destination = aviPathOf(downloadPath);
    converter->setConvertParam(Bedrock::UTF8ToLocal(m_source), Bedrock::UTF8ToLocal(m_destination));
    if (!converter->inputHeader(header, headerSize) || !converter->startConvert(true)) {
        converter->AsyncUnregisterObserver(this);
        return false;
    }
    m_pConverter = std::move(converter);
    m_limit.start();
    return true;
}

void CDownloadAviConversion::abandon()
{
    m_limit.stop();
    if (!m_pConverter)
        return;
    m_pConverter->AsyncUnregisterObserver(this);
    // Its destructor cancels the conversion and waits for its thread, which removes what it had written.
    m_pConverter.reset();
}

// On the converter's thread; the outcome crosses through the hand-over, whose lock the thread checker sees.
void CDownloadAviConversion::Update(const Param& param)
{
    utilkitlib::PostToGuiThread([self = QPointer<CDownloadAviConversion>(this), param] {
        if (self)
            self->finish(param);
    });
}

void CDownloadAviConversion::finish(const Param& param)
{
    if (!m_pConverter || param.sourcePath != Bedrock::UTF8ToLocal(m_source))
        return;
    abandon();
    if (param.code != ConvertFinished) {
        LOG_ERROR("The download keeps its own format, the conversion to AVI failed: [%d]-[%d]", param.errorModule,
                  param.errorCode);
        emit ended(m_source, false);
        return;
    }
    Kvx_DeleteFile(Bedrock::UTF8ToLocal(m_source));
    emit ended(m_destination, true);
}

void CDownloadAviConversion::giveUp()
{
    if (!m_pConverter)
        return;
    LOG_ERROR("The download keeps its own format, its conversion to AVI did not end in %lld ms",
              static_cast<long long>(m_limit.interval()));
    abandon();
    emit ended(m_source, false);
}

} // namespace OvixPlayWindow
