#include "ViewCycle.h"

#include <ovixzentor/StreamKinds.h>

#include <algorithm>

namespace LiveCore {
namespace {

// The plug-in answers 1 for the main stream and 0 for the sub-stream, the other way round from the stream kinds.
constexpr int kPluginMainStream = 1;

int streamKindOf(const std::vector<int>& answers, std::size_t window)
{
    if (window < answers.size() && answers[window] == kPluginMainStream)
        return ovixzentor::Stream::MainStream;
    return ovixzentor::Stream::SubStream;
}

} // namespace

CViewCycle::~CViewCycle()
{
    StopCycle();
}

bool CViewCycle::SetParams(const std::vector<WId>& windows, const std::vector<CPreviewICamera*>& previews,
                           const std::vector<ovixzentor::IView*>& views, bool ownerShowsViews, unsigned cycleTime,
                           CViewCyclePlugin* plugin)
{
    if (m_bCycling || views.empty() || windows.size() != previews.size()
        || std::count(views.begin(), views.end(), nullptr) > 0
        || std::count(previews.begin(), previews.end(), nullptr) > 0)
        return false;
    if (!ownerShowsViews && !plugin)
        return false;

    m_windows = windows;
    m_previews = previews;
    m_views = views;
    m_bOwnerShowsViews = ownerShowsViews;
    m_cycleTime = cycleTime;
    m_pPlugin = plugin;
    m_position = -1;
    m_removedCameras.clear();
    return true;
}

bool CViewCycle::StartCycle()
{
    if (m_views.empty())
        return false;
    m_position = -1;
    m_bCycling = true;
    return true;
}

void CViewCycle::StopCycle()
{
    if (!m_bCycling)
        return;
    m_bCycling = false;
    if (!m_bOwnerShowsViews)
        stopPreviews();
}

bool CViewCycle::NextCycle()
{
    if (!m_bCycling || m_views.empty())
        return false;
    m_position = (m_position + 1) % int64_t(m_views.size());
    show();
    return true;
}

bool CViewCycle::PrevCycle()
{
    if (!m_bCycling || m_views.empty())
        return false;
    m_position = m_position <= 0 ? int64_t(m_views.size()) - 1 : m_position - 1;
    show();
    return true;
}

std::string CViewCycle::GetCurrentViewID() const
{
    if (!m_bCycling || m_position < 0 || m_position >= int64_t(m_views.size()))
        return {};
    return m_views[std::size_t(m_position)]->GetGUID();
}

bool CViewCycle::AddView(ovixzentor::IView* view, uint64_t position)
{
    if (!view)
        return false;
    const int64_t at = int64_t(std::min<uint64_t>(position, m_views.size()));
    m_views.insert(m_views.begin() + at, view);
    if (m_position >= 0 && at <= m_position)
        ++m_position;
    return true;
}

bool CViewCycle::RemoveView(const ovixzentor::IView* view)
{
    if (!view)
        return false;
    const std::string guid = view->GetGUID();
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [&](const ovixzentor::IView* cycled) { return cycled->GetGUID() == guid; });
    if (found == m_views.end())
        return false;
    const int64_t at = found - m_views.begin();
    m_views.erase(found);
    if (at <= m_position)
        --m_position;
    return true;
}

bool CViewCycle::RemoveCamera(const ovixzentor::ICamera* camera)
{
    if (!camera || camera->getGUID().empty())
        return false;
    m_removedCameras.insert(camera->getGUID());
    return std::any_of(m_views.begin(), m_views.end(),
                       [&](const ovixzentor::IView* view) { return view->ContainsCamera(camera->getGUID()); });
}

void CViewCycle::Clear()
{
    StopCycle();
    m_windows.clear();
    m_previews.clear();
    m_views.clear();
    m_removedCameras.clear();
    m_pPlugin = nullptr;
    m_position = -1;
}

void CViewCycle::show()
{
    if (m_bOwnerShowsViews)
        return;

    const ovixzentor::IView* view = m_views[std::size_t(m_position)];
    std::vector<int> streamTypes;
    std::vector<ovixzentor::ICamera*> cameras;
    if (!m_pPlugin->GetStreamTypes(streamTypes, view->GetLayout(), view->GetGUID())
        || !m_pPlugin->GetCameras(cameras, view->GetGUID()))
        streamTypes.clear(), cameras.clear();

    for (std::size_t i = 0; i < m_previews.size(); ++i) {
        CPreviewICamera* preview = m_previews[i];
        ovixzentor::ICamera* camera = i < cameras.size() ? cameras[i] : nullptr;
        if (camera && m_removedCameras.count(camera->getGUID()))
            camera = nullptr;
        if (!camera) {
            preview->StopPreview();
            preview->SetParam(nullptr);
            continue;
        }
        preview->StopPreview();
        preview->SetParam(camera);
        preview->StartPreview(m_windows[i], streamKindOf(streamTypes, i), NoPolling, false);
    }
}

void CViewCycle::stopPreviews()
{
    for (CPreviewICamera* preview : m_previews) {
        preview->StopPreview();
        preview->SetParam(nullptr);
    }
}

} // namespace LiveCore
