#include "AccessDevicePlayback.h"

#include <Bedrock/ErrorPairs.h>
#include <ovixzentor/ICamera.h>

namespace ReplayCore {

CAccessDevicePlaybackCamera::CAccessDevicePlaybackCamera()
{
    m_search.RegisterObserver(this);
}

CAccessDevicePlaybackCamera::~CAccessDevicePlaybackCamera()
{
    m_search.AsyncUnregisterObserver(this);
    m_playback.StopPlayback();
}

bool CAccessDevicePlaybackCamera::startPlaybackForAccessDeviceByTime(const ovixzentor::ICamera* camera,
                                                                     std::time_t begin, std::time_t end, WId window)
{
    stopPlaybackForAccessDevice();
    m_search.ClearFiles();
    if (!m_search.SearchRecordFiles({camera, begin, end}))
        return false;
    m_pCamera = camera;
    m_window = window;
    m_begin = begin;
    return true;
}

void CAccessDevicePlaybackCamera::stopPlaybackForAccessDevice()
{
    ++m_generation;
    m_search.InterruptSearch();
    m_playback.StopPlayback();
}

void CAccessDevicePlaybackCamera::Update(const CSearchObserver::Param& param)
{
    if (param.code != SearchSucceeded)
        return;
    QMetaObject::invokeMethod(&m_owner, [this, generation = m_generation.load()] { play(generation); });
}

void CAccessDevicePlaybackCamera::play(unsigned generation)
{
    std::vector<CPlaybackFile*> files;
    if (generation != m_generation || !m_search.GetFiles(files) || files.empty())
        return;
    PlaybackParam param;
    param.startTime = m_begin;
    if (m_playback.SetParams(m_window, m_pCamera, files))
        m_playback.StartSequencePlayback(param);
}

} // namespace ReplayCore
