#include "PreviewStreamCycle.h"

#include <algorithm>

namespace LiveCore {

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    StopCycle();
}

bool CPreviewStreamCycle::SetParams(const std::vector<WId>& windows, const std::vector<int>& streamTypes,
                                    const std::vector<CPreviewICamera*>& previews,
                                    const std::vector<ovixzentor::ICamera*>& cameras, unsigned cycleTime)
{
    if (m_bCycling || windows.empty() || windows.size() != streamTypes.size()
        || (!m_show && windows.size() != previews.size()) || std::count(previews.begin(), previews.end(), nullptr) > 0)
        return false;
    m_windows = windows;
    m_streamTypes = streamTypes;
    m_previews = previews;
    m_queue = cameras;
    m_cycleTime = cycleTime;
    m_page.clear();
    m_shown.assign(windows.size(), nullptr);
    return true;
}

bool CPreviewStreamCycle::StartCycle()
{
    if (playableCount() == 0)
        return false;
    m_page.clear();
    m_bCycling = true;
    return true;
}

void CPreviewStreamCycle::StopCycle()
{
    if (!m_bCycling)
        return;
    m_bCycling = false;
    for (std::size_t window = 0; window < m_windows.size(); ++window)
        showIn(window, nullptr);
    m_page.clear();
}

void CPreviewStreamCycle::Clear()
{
    StopCycle();
    m_windows.clear();
    m_streamTypes.clear();
    m_previews.clear();
    m_queue.clear();
    m_shown.clear();
}

std::size_t CPreviewStreamCycle::playableCount() const
{
    return std::size_t(std::count_if(m_queue.begin(), m_queue.end(), [](auto* camera) { return camera; }));
}

bool CPreviewStreamCycle::NextCycle()
{
    if (!m_bCycling || m_queue.empty())
        return false;
    const std::size_t size = m_queue.size();
    const std::size_t pageSize = std::min(m_windows.size(), playableCount());
    std::size_t at = m_page.empty() ? 0 : (m_page.back() + 1) % size;
    std::vector<std::size_t> page;
    for (std::size_t scanned = 0; scanned < size && page.size() < pageSize; ++scanned, at = (at + 1) % size) {
        if (m_queue[at])
            page.push_back(at);
    }
    showPage(page);
    return true;
}

bool CPreviewStreamCycle::PrevCycle()
{
    if (!m_bCycling || m_queue.empty())
        return false;
    const std::size_t size = m_queue.size();
    const std::size_t pageSize = std::min(m_windows.size(), playableCount());
    std::size_t at = m_page.empty() ? size - 1 : (m_page.front() + size - 1) % size;
    std::vector<std::size_t> page;
    for (std::size_t scanned = 0; scanned < size && page.size() < pageSize; ++scanned, at = (at + size - 1) % size) {
        if (m_queue[at])
            page.insert(page.begin(), at);
    }
    showPage(page);
    return true;
}

void CPreviewStreamCycle::showPage(const std::vector<std::size_t>& entries)
{
    m_page = entries;
    for (std::size_t window = 0; window < m_windows.size(); ++window)
        showIn(window, window < entries.size() ? m_queue[entries[window]] : nullptr);
}

void CPreviewStreamCycle::showIn(std::size_t window, ovixzentor::ICamera* camera)
{
    if (m_show) {
        if (camera != m_shown[window]) {
            m_shown[window] = camera;
            m_show(window, camera, m_streamTypes[window]);
        }
        return;
    }
    CPreviewICamera* preview = m_previews[window];
    // A camera that stays in its window goes on playing, as when all cameras fit into the windows.
    if (camera && camera == m_shown[window] && preview->IsPreview())
        return;
    preview->StopPreview();
    preview->SetParam(camera);
    m_shown[window] = camera;
    if (camera)
        preview->StartPreview(m_windows[window], m_streamTypes[window], NoPolling, false);
}

bool CPreviewStreamCycle::SetStreamTypes(const std::vector<int>& streamTypes)
{
    if (streamTypes.size() != m_windows.size())
        return false;
    m_streamTypes = streamTypes;
    for (std::size_t window = 0; window < m_shown.size(); ++window) {
        if (m_shown[window] && !m_show)
            m_previews[window]->SetStreamType(streamTypes[window], false);
    }
    return true;
}

bool CPreviewStreamCycle::GetICameraQue(std::vector<ovixzentor::ICamera*>& cameras) const
{
    cameras = m_queue;
    return true;
}

bool CPreviewStreamCycle::IsInICameraQue(const ovixzentor::ICamera* camera) const
{
    return camera && std::find(m_queue.begin(), m_queue.end(), camera) != m_queue.end();
}

bool CPreviewStreamCycle::InsertCamera(ovixzentor::ICamera* camera, unsigned position)
{
    if (!camera)
        return false;
    const std::size_t at = std::min<std::size_t>(position, m_queue.size());
    m_queue.insert(m_queue.begin() + std::ptrdiff_t(at), camera);
    for (std::size_t& entry : m_page) {
        if (entry >= at)
            ++entry;
    }
    return true;
}

bool CPreviewStreamCycle::RemoveCamera(const ovixzentor::ICamera* camera)
{
    if (!IsInICameraQue(camera))
        return false;
    for (std::size_t window = 0; window < m_shown.size(); ++window) {
        if (m_shown[window] == camera)
            showIn(window, nullptr);
    }
    std::vector<std::size_t> page;
    std::vector<ovixzentor::ICamera*> queue;
    for (std::size_t entry = 0; entry < m_queue.size(); ++entry) {
        const bool kept = m_queue[entry] != camera;
        const bool onPage = std::find(m_page.begin(), m_page.end(), entry) != m_page.end();
        if (kept && onPage)
            page.push_back(queue.size());
        if (kept)
            queue.push_back(m_queue[entry]);
    }
    m_queue = queue;
    m_page = page;
    if (m_queue.empty())
        m_page.clear();
    return true;
}

bool CPreviewStreamCycle::TemporaryPreview(ovixzentor::ICamera* camera, WId window, int streamType)
{
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (!camera || !m_bCycling || found == m_windows.end())
        return false;
    const std::size_t index = std::size_t(found - m_windows.begin());
    if (m_show) {
        m_shown[index] = camera;
        m_show(index, camera, streamType);
        return true;
    }
    CPreviewICamera* preview = m_previews[index];
    preview->StopPreview();
    preview->SetParam(camera);
    m_shown[index] = camera;
    return preview->StartPreview(window, streamType, NoPolling, false);
}

std::vector<ovixzentor::ICamera*> CPreviewStreamCycle::GetShownCameras() const
{
    return m_shown;
}

} // namespace LiveCore
