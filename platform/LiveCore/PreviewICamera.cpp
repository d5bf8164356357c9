#include "PreviewICamera.h"

#include "LumoDataMgr.h"

#include <Bedrock/GuidUtil.h>

namespace LiveCore {
namespace {

using namespace Bedrock::Error;
using namespace ovixzentor::Stream;
using ovixzentor::ICamera;

struct CloudQuality {
    StreamType request;
    VideoLevel level;
    StreamType stream;
};

// A device has two streams, so the two lower qualities share one.
constexpr CloudQuality kCloudQualities[] = {
    {CloudHighDefinition, HighDefinition, MainStream},
    {CloudBalanced, Balanced, SubStream},
    {CloudFluent, Fluent, SubStream},
};

bool isCloud(const ICamera& camera)
{
    return camera.getCameraDeviceData().linkKind == ovixzentor::Device::CloudLink;
}

} // namespace

CPreviewICamera::~CPreviewICamera()
{
    CLumoDataMgr::Instance()->remove(m_lumoSession);
}

void CPreviewICamera::SetParam(ICamera* camera)
{
    m_pCamera = camera;
}

ICamera* CPreviewICamera::GetPreviewCamera() const
{
    return m_pCamera;
}

bool CPreviewICamera::getCameraDeviceData(ovixzentor::CameraChannelData& channel,
                                          ovixzentor::CameraDeviceData& device) const
{
    const ICamera* camera = m_pCamera;
    if (!camera)
        return Fail(kNoCamera);
    channel = camera->getCameraChannelData();
    device = camera->getCameraDeviceData();
    return true;
}

bool CPreviewICamera::StartPreview(WId window, int streamType, PollingType /*polling*/, bool /*flag*/)
{
    const ICamera* camera = m_pCamera;
    if (!camera)
        return Fail(kNoCamera);

    CLumoDataMgr::Instance()->remove(m_lumoSession);
    m_lumoSession = isCloud(*camera) ? Bedrock::GuidUtil::CreateGuid() : std::string();
    if (!m_lumoSession.empty())
        CLumoDataMgr::Instance()->add(m_lumoSession, camera->getDeviceGUID());
    start(window,
          {camera->getGUID(), camera->getName(), camera->getDeviceGUID(), camera->getChannelNo(),
           camera->getCameraDeviceData().verifyText},
          streamOf(*camera, streamType));
    return true;
}

bool CPreviewICamera::SetStreamType(int streamType, bool /*flag*/)
{
    const ICamera* camera = m_pCamera;
    return camera ? switchTo(streamOf(*camera, streamType)) : Fail(kNoCamera);
}

std::string CPreviewICamera::GetLumoSession() const
{
    return IsPreview() ? m_lumoSession : std::string();
}

std::string CPreviewICamera::GetLumoStreamGUID() const
{
    const std::string session = GetLumoSession();
    return session.empty() ? session : session + std::to_string(GetLastStreamTypeOfRealStream());
}

CBasePreview::Stream CPreviewICamera::streamOf(const ICamera& camera, int streamType)
{
    const ovixzentor::StreamParam stored = camera.getStreamParam();
    const bool wantsStored = streamType == StoredStream;
    if (isCloud(camera)) {
        for (const CloudQuality& quality : kCloudQualities) {
            if (wantsStored ? quality.level == stored.videoLevel : quality.request == streamType)
                return {quality.stream, stored.protocolType};
        }
    }
    return {wantsStored ? stored.streamType : streamType, stored.protocolType};
}

} // namespace LiveCore
