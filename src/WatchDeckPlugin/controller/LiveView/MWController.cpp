#include "MWController.h"

#include <playwindow/controller/LiveView/LiveViewController.h>

#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <OvixGUIToolkit/core/Text.h>
#include <ScreenModelKit/InformationMgr.h>
#include <UtilityKit/EventUploadMgr.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/Screens.h>
#include <WatchDeckPlugin/logical/Host/MainViewSystemConfigManager.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/Window/PlayWindow.h>
#include <playwindow/logical/DragProperties.h>
#include <playwindow/ui/WindowParts/SelectBoderWnd.h>

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace WatchDeckPlugin {

using OvixGUIToolkit::CAddCustomLayoutWidget;
using OvixGUIToolkit::CLayoutElementConfig;
using OvixGUIToolkit::CWidgetLayoutMgr;
using OvixGUIToolkit::IsCustomSplitType;
using OvixGUIToolkit::SplitTypeData;
using ovixzentor::CustomSplitStruct;
namespace Stream = ovixzentor::Stream;

namespace {

constexpr SplitTypeData::SplitType kDefaultSplit = SplitTypeData::Split4;

// What a cloud camera is asked for in a large window, by the stream type that it is set to.
constexpr std::pair<int, int> kCloudStreams[] = {
    {Stream::MainStream, Stream::CloudHighDefinition},
    {Stream::SubStream, Stream::CloudFluent},
    {Stream::ThirdStream, Stream::CloudBalanced},
};

int cloudStream(const ovixzentor::StreamParam& stream)
{
    for (const auto& [stored, asked] : kCloudStreams) {
        if (!stream.autoChange && stream.streamType == stored)
            return asked;
    }
    return Stream::StoredStream;
}

QString componentFile(const char* name)
{
    const std::string folder = Bedrock::LocalToUTF8(utilkitlib::CUserDataPath::Instance()->componentPath());
    return OvixGUIToolkit::ConvertToUnicode(folder + name);
}

// The host counts the pages from 1, and takes 0 for an unknown one.
int pageTypeCode(const std::string& pageName)
{
    const auto found = std::find(kPageNames.begin(), kPageNames.end(), pageName);
    return found == kPageNames.end() ? 0 : int(found - kPageNames.begin()) + 1;
}

// The manager is looked up each time, because the pages outlive it when the host restarts the plug-in.
void tellHostOfSelection(int pageType, int windowIndex)
{
    if (auto* manager = CMainViewSystemConfigManager::Instance())
        emit manager->signalControlWindowIndexChanged(pageType, windowIndex);
}

void OnUploadPrevieErrorCode(int firstCode, int secondCode)
{
    if (CPluginContext::Instance()->GetClientType() == CPluginContext::kClientWithoutUsageEvents)
        return;

    const auto* uploader = utilkitlib::CEventUploadMgr::Instance();
    if (uploader->isEnablebUpLoad(false)) {
        const std::string codes = Bedrock::StringUtil::FormatString("%d-%d", firstCode, secondCode);
        uploader->uploadEvent(utilkitlib::EventKey::PreviewError, {{"preview_error_message", codes}});
    } else {
        LOG_INFO("[2.0][CPlaybackWnd::OnUploadPrevieErrorCode] libcurlUploadSystemData bUpLoad = false");
    }
}

void showNotice(const QString& text, const QWidget* page)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, page);
}

QWidget* widgetOf(const CMWController::PlayWindow* window)
{
    return window ? window->GetWidget() : nullptr;
}

} // namespace

CMWController::CMWController(QWidget* page, QWidget* container, CWidgetLayoutMgr* layoutMgr,
                             QVector<SplitType> supportedTypes)
    : QObject(page), m_pPage(page), m_pContainer(container), m_pLayoutMgr(layoutMgr),
      m_pSelectionFrame(new OvixPlayWindow::CSelectBoderWnd(container)), m_supportedTypes(std::move(supportedTypes))
{
    m_pSelectionFrame->lower();
    connect(this, &CMWController::signalControlWindowIndexChanged, this, &tellHostOfSelection);
}

QString CMWController::CustomLayoutFile()
{
    return componentFile("CustomWidgetLayout.xml");
}

void CMWController::SetPlayWindowList(const PlayWindows& windows)
{
    m_pSelected = nullptr;
    for (PlayWindow* window : std::exchange(m_windows, windows)) {
        window->SetPlayWindowSelected(false);
        m_relays.erase(window);
        window->GetWidget()->disconnect(this);
        window->GetLiveViewController()->disconnect(this);
    }
    if (m_windows.isEmpty())
        return;

    QList<QWidget*> widgets;
    for (PlayWindow* window : windows) {
        attach(window);
        widgets.append(window->GetWidget());
    }

    const int needed = GetWndCountByType(GetSplitType());
    const SplitType type = needed > 0 && needed <= windows.size() ? GetSplitType() : kDefaultSplit;
    m_pLayoutMgr->Init({componentFile("WidgetLayout.xml"), CustomLayoutFile()}, m_pContainer, widgets, type);
    refreshCustomTypes();
    SelectPlayWindow(windows.first());
}

// The relay is connected now, so that the area hears the window's signals where it always did among their receivers.
void CMWController::attach(PlayWindow* window)
{
    using Relay = OvixPlayWindow::CPlayWindowSignals;
    Relay* relay = m_relays.insert_or_assign(window, std::make_unique<Relay>()).first->second.get();
    window->RelaySignals(*relay);
    connect(relay, &Relay::SignalPlayWindowSelected, this, [this, window] { OnPlayWindowSelected(window); });
    connect(relay, &Relay::SignalPlayTypeChanged, this, [this, window] { OnPlayTypeChange(window); });
    connect(relay, &Relay::SignalUpdatePlaybackSoundState, this, &CMWController::SignalUpdateSoundState);
    connect(relay, &Relay::signalGetMaximized, this, &CMWController::OnGetMaximized);
    connect(relay, &Relay::SignalDropEvent, this,
            [this, window](const QDropEvent* event) { OnPlayWindowDropEvent(*window, *event); });
    connect(relay, &Relay::SignalLiveViewPlayWindowDoubleClick, this,
            [this, window](int x, int y, bool zeroChannelZoom) {
                if (!zeroChannelZoom || !zoomZeroChannel(*window, x, y))
                    OnDoubleClickedPlayWnd(window);
            });
    connect(relay, &Relay::signalUploadPrevieErrorCode, this, &OnUploadPrevieErrorCode);
    connect(relay, &Relay::SignalExchangePlayWindow, this, &CMWController::SignalExchangePlayWindow);
    connect(relay, &Relay::SignalUpdateLiveViewState, this, &CMWController::SignalUpdateLiveViewState);
    connect(window->GetWidget(), &QObject::destroyed, this, [this, window] { forget(window); });
    connect(window->GetLiveViewController(), &CLiveViewController::SignalUpdateCycleState, this,
            [this] { emit SignalUpdateCycleState(); });
}

void CMWController::forget(PlayWindow* window)
{
    m_windows.removeOne(window);
    m_relays.erase(window);
    if (m_pSelected == window)
        m_pSelected = nullptr;
}

CMWController::PlayWindows CMWController::GetPlayWindowsForSplit(SplitType type) const
{
    const int needed = GetWndCountByType(type);
    return needed <= m_windows.size() ? m_windows.mid(0, needed) : PlayWindows();
}

CMWController::PlayWindow* CMWController::GetPlayWindowByIndex(int windowIndex) const
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                    [&](const PlayWindow* window) { return window->GetWindowIndex() == windowIndex; });
    return found == m_windows.end() ? nullptr : *found;
}

bool CMWController::IsPlayWindowInSplit(PlayWindow* window, SplitType type) const
{
    const int position = GetPlayWindowPosition(window);
    return position >= 0 && position < GetWndCountByType(type);
}

int CMWController::GetUsedWindowCount() const
{
    const auto last = std::find_if(m_windows.rbegin(), m_windows.rend(), std::mem_fn(&PlayWindow::IsPreviewing));
    return int(m_windows.rend() - last);
}

void CMWController::SetPlayWindowsUpdatesEnabled(bool enabled)
{
    for (PlayWindow* window : GetPlayWindows())
        window->SetLiveViewUpdatesEnabled(enabled);
}

// A window selects itself after a drop, even when the dropped group or view has brought a division that hides it.
void CMWController::OnPlayWindowSelected(PlayWindow* window)
{
    if (window == m_pSelected || IsPlayWindowInSplit(window, GetSplitType()))
        SelectPlayWindow(window);
    else
        window->SetPlayWindowSelected(false);
}

void CMWController::OnPlayTypeChange(const PlayWindow* window)
{
    if (window == m_pSelected)
        emit SignalUpdateSoundState();
}

void CMWController::OnGetMaximized(bool* maximized, bool* single) const
{
    if (maximized)
        *maximized = m_pLayoutMgr->GetMaxState();
    if (single)
        *single = GetSplitType() == SplitTypeData::Split1;
}

void CMWController::SelectPlayWindow(PlayWindow* window)
{
    if (!IsPlayWindowInList(window))
        return;

    ovixzentor::ICamera* camera = window->GetPreviewCamera();
    emit signalControlWindowIndexChanged(pageTypeCode(m_name), window->GetWindowIndex());
    emit signalSelectedWindowChanged(camera);

    if (window != m_pSelected) {
        if (m_pSelected)
            m_pSelected->SetPlayWindowSelected(false);
        m_pSelected = window;
        // The window announces this, which leads here once more.
        window->SetPlayWindowSelected(true);
    }
    m_pSelectionFrame->SetSelectedWnd(window->GetWidget());

    emit SignalUpdateSoundState();
    if (camera && !camera->getGUID().empty())
        emit SignalUpdateGroupSelectState(camera->getGUID());
    const ovixzentor::IAudioInput* audioInput = window->GetAudioInput();
    if (audioInput && !audioInput->getGUID().empty())
        emit SignalUpdateGroupSelectState(audioInput->getGUID());
}

CMWController::PlayWindow* CMWController::GetNeighbourPlayWindow(PlayWindow* window,
                                                                 CWidgetLayoutMgr::Direction direction) const
{
    if (!window || !window->GetWidget()->isVisible())
        return m_windows.value(0);
    if (window == m_pSelected && m_pLayoutMgr->Maximized(window->GetWidget()))
        return window;
    const QWidget* neighbour = m_pLayoutMgr->GetWidget(window->GetWidget(), direction);
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [&](const PlayWindow* each) {
        return neighbour && each->GetWidget() == neighbour;
    });
    return found == m_windows.end() ? nullptr : *found;
}

CMWController::SplitType CMWController::GetSuitableSplitType(int windowCount) const
{
    const int total = m_windows.size();
    return m_pLayoutMgr->GetSuitableLayoutType(std::min(windowCount, total), total, m_supportedTypes);
}

bool CMWController::SetSplitType(SplitType type, bool force)
{
    if (type == SplitTypeData::NoSplit || !(IsCustomSplitType(type) || m_supportedTypes.contains(type)))
        return false;

    restoreMaximized();
    if (type == GetSplitType() && !IsCustomSplitType(type) && !force) {
        announceHiddenWindows(m_pSelected);
        return true;
    }

    tellWindowCount(GetWndCountByType(type));
    const bool laidOut = m_pLayoutMgr->ReDisplay(type);
    if (laidOut) {
        emit SignalReDisplay(type);
        for (PlayWindow* window : GetPlayWindows())
            emit SignalUpdatePlayWindowStreamType(window->GetWindowIndex(), !IsPlayWindowInSplit(window, type));
    }
    finishDivisionChange();
    return laidOut;
}

bool CMWController::SetCustomSplit(const CustomSplitStruct& split)
{
    CLayoutElementConfig config;
    config.rowCount = split.rowStretch;
    config.columnCount = split.columnStretch;
    for (const ovixzentor::SplitCell& cell : split.cells)
        config.items.append({cell.startRow, cell.startColumn, cell.rowSpan, cell.columnSpan});

    restoreMaximized();
    tellWindowCount(split.gridCount);
    const bool laidOut = config.GetWndCount() == split.gridCount && m_pLayoutMgr->ReDisplay(config);
    if (laidOut) {
        constexpr SplitType type = SplitTypeData::ViewCustom;
        emit SignalReDisplay(type);
        m_pLayoutMgr->CustomLayoutConfigSaveAs(type, type, CustomLayoutFile());
        for (const PlayWindow* window : GetPlayWindows())
            emit SignalUpdatePlayWindowStreamType(window->GetWindowIndex(), false);
    }
    finishDivisionChange();
    return laidOut;
}

CustomSplitStruct CMWController::GetCustomSplit(SplitType type) const
{
    const CLayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(type);
    if (!config || !IsCustomSplitType(type))
        return {};

    CustomSplitStruct split;
    split.gridCount = config->GetWndCount();
    split.rowStretch = config->rowCount;
    split.columnStretch = config->columnCount;
    for (const OvixGUIToolkit::struLayoutElementData& item : config->items)
        split.cells.push_back({item.startRow, item.startColumn, item.rowSpan, item.columnSpan});
    return split;
}

void CMWController::ApplyCustomLayoutChange(CAddCustomLayoutWidget::ConfigChangedType change, SplitType type,
                                            bool pageOpen)
{
    const bool onShow = pageOpen && type == GetSplitType();
    switch (change) {
    case CAddCustomLayoutWidget::ConfigAdded:
        m_pLayoutMgr->ReLoadCustomLayout(CustomLayoutFile());
        refreshCustomTypes();
        break;
    case CAddCustomLayoutWidget::ConfigModified:
        m_pLayoutMgr->ReLoadCustomLayout(CustomLayoutFile());
        if (onShow)
            showChangedDivision();
        showNotice(tr("SaveSuccess18WX73S8"), m_pPage);
        break;
    case CAddCustomLayoutWidget::ConfigDeleted:
        m_pLayoutMgr->ReLoadCustomLayout(CustomLayoutFile());
        refreshCustomTypes();
        if (onShow) {
            const int windowCount = std::max(GetWndCountByType(kDefaultSplit), GetUsedWindowCount());
            m_pLayoutMgr->ReDisplay(GetSuitableSplitType(windowCount));
            keepSelectionOnShow();
        }
        break;
    }
}

void CMWController::showChangedDivision()
{
    if (GetWndCountByType(GetSplitType()) > m_windows.size()) {
        showNotice(m_title + " : " + tr("TheWindowNumberDoesntFitTheCustomWindowDivision"), m_pPage);
        return;
    }
    m_pLayoutMgr->ReDisplay(GetSplitType());
    keepSelectionOnShow();
}

void CMWController::refreshCustomTypes()
{
    const auto custom =
        std::remove_if(m_supportedTypes.begin(), m_supportedTypes.end(), OvixGUIToolkit::IsConfigurableCustomSplitType);
    m_supportedTypes.erase(custom, m_supportedTypes.end());

    QVector<SplitType> drawn;
    m_pLayoutMgr->GetCustomLayoutType(drawn);
    m_supportedTypes += drawn;
}

void CMWController::restoreMaximized()
{
    if (!m_pLayoutMgr->Maximized(widgetOf(m_pSelected)))
        return;
    m_pSelected->SetWndNum(GetWndCountByType(GetSplitType()));
    m_pLayoutMgr->ShowNormal();
    emit SignalUpdatePlayWindowStreamType(m_pSelected->GetWindowIndex(), false);
}

// Before the windows take their new size, which shows or hides the bar under the pointer.
void CMWController::tellWindowCount(int count)
{
    for (PlayWindow* window : GetPlayWindows()) {
        if (window->IsPreviewing())
            window->SetWndNum(count);
    }
}

void CMWController::finishDivisionChange()
{
    // A division that could not be shown leaves the windows in the one that they are in.
    tellWindowCount(GetWndCountByType(GetSplitType()));
    keepSelectionOnShow();
    announceHiddenWindows(m_pSelected);
}

void CMWController::keepSelectionOnShow()
{
    if (!IsPlayWindowInSplit(m_pSelected, GetSplitType()))
        SelectPlayWindow(m_windows.value(0));
}

void CMWController::announceHiddenWindows(const PlayWindow* window)
{
    const ovixzentor::IVideoSystemConfig* config = CPluginContext::Instance()->GetVideoSystemConfig();
    if (window && config && config->getHideWndWithMapFlag())
        emit SignalUpdateHideWnd(window->GetWindowIndex());
}

bool CMWController::zoomZeroChannel(PlayWindow& window, int x, int y)
{
    const ovixzentor::ICamera* camera = window.GetPreviewCamera();
    if (!window.IsPreviewing() || !camera
        || camera->getCameraChannelData().channelKind != ovixzentor::Channel::ZeroChannel
        || window.IsZeroChannelZoomOut())
        return false;
    // Zoomed in, the zero channel goes back to all its sub-pictures wherever the click was.
    if (window.IsZeroChannelZoomIn()) {
        window.ZeroChannelZoom(0, 0, false);
    } else {
        const QRect picture = window.GetPlayRect();
        window.ZeroChannelZoom(static_cast<float>(x) / static_cast<float>(std::max(1, picture.width())),
                               static_cast<float>(y) / static_cast<float>(std::max(1, picture.height())), true);
    }
    announceHiddenWindows(&window);
    return true;
}

void CMWController::OnDoubleClickedPlayWnd(PlayWindow* window)
{
    const bool single = GetWndCountByType(GetSplitType()) <= 1;
    const bool maximized = m_pLayoutMgr->Maximized(widgetOf(window));
    if (!single && (maximized || window->IsPreviewing())) {
        // A maximised window is as large as the only window of a page, and gets the bar that such a window has.
        window->SetWndNum(maximized ? GetWndCountByType(GetSplitType()) : 1);
        if (maximized)
            m_pLayoutMgr->ShowNormal();
        else
            m_pLayoutMgr->ShowMaximized(window->GetWidget());
        emit SignalUpdatePlayWindowStreamType(window->GetWindowIndex(), false);
    }
    announceHiddenWindows(window);
}

void CMWController::OnPlayWindowDropEvent(const PlayWindow& window, const QDropEvent& event)
{
    const QVariant view = event.mimeData()->property(DragProperty::kViewID);
    const QString group = event.mimeData()->property(DragProperty::kGroupGUID).toString();
    const QVariant camera = event.mimeData()->property(DragProperty::kCameraGUID);
    const int windowIndex = window.GetWindowIndex();

    if (view.isValid())
        emit signalStartViewLiveView(view.toString().toStdString());
    if (group.isEmpty() || !camera.isValid())
        return;
    if (camera.toString().isEmpty())
        emit SignalStartGroupLiveView(group.toStdString());
    else
        emit SignalStartCameraLiveView(camera.toString().toStdString(), windowIndex);
}

int CMWController::GetStreamType(const PlayWindow* window, const ovixzentor::ICamera* camera) const
{
    if (!camera && window)
        camera = window->GetPreviewCamera();
    if (!camera)
        return Stream::StoredStream;

    const ovixzentor::StreamParam stream = camera->getStreamParam();
    if (camera->getCameraDeviceData().linkKind == ovixzentor::Device::CloudLink)
        return isSmall(window) ? Stream::CloudBalanced : cloudStream(stream);
    if (stream.autoChange)
        return isSmall(window) ? Stream::SubStream : Stream::MainStream;
    return Stream::StoredStream;
}

bool CMWController::isSmall(const PlayWindow* window) const
{
    // A window outside the division covers no cell, so it is not worth a main stream.
    const QSize span = m_pLayoutMgr->GetWidgetSpan(widgetOf(window)).expandedTo({0, 0});
    const qint64 limit = CMainViewConfigMgr::Instance()->GetMaxViewNumberForAllMainStream();
    return span.width() * span.height() * limit <= m_pLayoutMgr->GetVirtualWndCountByType(GetSplitType())
           && !m_pLayoutMgr->Maximized(widgetOf(window));
}

void CMWController::SaveFisheyeStates() const
{
    for (PlayWindow* window : m_windows) {
        if (window->isFisheyeShow())
            window->getFisheyeInfo();
    }
}

} // namespace WatchDeckPlugin
