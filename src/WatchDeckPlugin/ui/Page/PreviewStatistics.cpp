#include "PreviewStatistics.h"

#include <Bedrock/Logger.h>
#include <LiveCore/CycleClock.h>
#include <UtilityKit/EventUploadMgr.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <set>

namespace WatchDeckPlugin {

CPreviewStatistics::CPreviewStatistics(const CMWController& area, QString file)
    : m_area(area), m_file(std::move(file)),
      // A cycle timer, so that a test can let the hours pass at once.
      m_pPreviewInfoTimer(new LiveCore::CCycleTimer(this))
{
    connect(m_pPreviewInfoTimer, &LiveCore::CCycleTimer::timeout, this, &CPreviewStatistics::onDealPreviewInfo);
    m_pPreviewInfoTimer->start(kTickMsec);
}

CPreviewStatistics::~CPreviewStatistics() = default;

QString CPreviewStatistics::DefaultFile()
{
    return QCoreApplication::applicationDirPath() + "/systemData.txt";
}

void CPreviewStatistics::onDealPreviewInfo()
{
    const auto* uploader = utilkitlib::CEventUploadMgr::Instance();
    if (!uploader->isEnablebUpLoad(false)) {
        LOG_INFO("[2.0][CMainViewMulit::onDealPreviewInfo] libcurlUploadSystemData bUpLoad = false");
        return;
    }

    const int routes = countPreviewRoutes();
    if (++m_nPreviewInfoTicks >= kTicksPerUpload) {
        m_nPreviewInfoTicks = 0;
        if (routes > 0 && routes != m_nLastPreviewRouteCount) {
            m_nLastPreviewRouteCount = routes;
            // Not sent again when it fails: the next check comes seven ticks later.
            uploader->uploadEvent(utilkitlib::EventKey::Preview, {{"preview_route_count", std::to_string(routes)}});
        }
    }
    appendToFile(routes);
}

int CPreviewStatistics::countPreviewRoutes() const
{
    std::set<std::string> tags;
    for (const OvixPlayWindow::IPlayWindow* window : m_area.GetPlayWindows()) {
        const ovixzentor::ICamera* camera = window->IsPreviewing() ? window->GetPreviewCamera() : nullptr;
        if (!camera)
            continue;
        // The serial number is what the cloud account knows the device by.
        const std::string tag =
            camera->getCameraDeviceData().serialNumber + std::to_string(camera->getCameraChannelData().sdkChannel);
        if (tags.insert(tag).second)
            LOG_INFO("[2.0][onDealPreviewInfo] strTag = %s", tag.c_str());
    }
    return static_cast<int>(tags.size());
}

void CPreviewStatistics::appendToFile(int routes) const
{
    QFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&file) << QDateTime::currentDateTime().toString("[yyyy-MM-dd hh:mm:ss.zzz]") << " [PREVIEW_ROUTE] "
                       << routes << '\n';
}

} // namespace WatchDeckPlugin
