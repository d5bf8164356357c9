/*
 * Chains a record search to a playback. A start stops what went before and begins the search, the
 * search's notice arrives in Update, and play then runs on the owner's thread with the files
 * found. Every stop, and so every start, raises a generation number, and play does nothing if the
 * number has moved since the notice.
 */
#include "AccessDevicePlayback.h"

#include <Bedrock/ErrorPairs.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>

#include <QPointer>
#include <QThread>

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
    // Reached only once the search has started, so a refused start leaves the earlier camera,
    // window and begin in place.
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
    // Read when the notice comes and compared when play runs: if a stop moves it from 3 to 4 in
    // between, the waiting play(3) returns at once.
    const unsigned generation = m_generation.load();
    if (QThread::currentThread() == m_owner.thread()) {
        play(generation);
        return;
    }
    // From the search's thread to the GUI thread, which the owner belongs to, through the hand-over, whose lock the
    // thread checker sees.
    utilkitlib::PostToGuiThread([this, owner = QPointer<QObject>(&m_owner), generation] {
        // The pointer turns null when the owner is destroyed with this object, so a call still
        // queued then does not touch it.
        if (owner)
            play(generation);
    });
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
