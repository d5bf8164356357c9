/*
 * Edits a custom cycle as a row of numbered canvases, one per view in playing order, followed by
 * one empty canvas that takes the next view. A canvas's number, its place in m_canvases and its
 * place in the flow layout have to agree, since selection, dragging and saving rely on it. Loading
 * a cycle resets the canvases and fills them one after another. Closing or moving an element
 * changes the canvases first and then stores the new order; if storing fails, the earlier order is
 * put back. Canvases taken out are kept hidden in a pool and used again.
 */
#include "AddCustomWndCycle.h"

#include "CanvasSwitchWidget.h"
#include "CycleElement.h"
#include "ui_AddCustomWndCycle.h"

#include <OvixGUIToolkit/layout/FlowLayout.h>
#include <OvixGUIToolkit/model/SecondarySortFilterModel.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ItemRoles.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

constexpr int kGap = 6;
// The shape of the form's canvas, which every canvas keeps.
constexpr int kCanvasWidth = 296;
constexpr int kCanvasHeight = 228;
constexpr int kLayoutDelayMs = 100;
// Pixels by which a shortened name stays below the label's width.
constexpr int kElideSpare = 5;

struct Grid {
    int upTo;
    int columns;
    int rows;
};
// Sorted by upTo, because gridFor takes the first entry that is large enough. Five canvases skip
// the 2 by 2 grid and get 2 columns with 3 rows.
constexpr Grid kGrids[] = {{4, 2, 2}, {6, 2, 3}, {9, 3, 3}, {12, 3, 4}, {16, 4, 4}, {20, 5, 4}};

const Grid& gridFor(int count)
{
    for (const Grid& grid : kGrids) {
        if (count <= grid.upTo)
            return grid;
    }
    // Counts above the last entry use the largest grid.
    return std::end(kGrids)[-1];
}

} // namespace

AddCustomWndCycle::AddCustomWndCycle(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AddCustomWndCycle>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_pResourceModel = new CMVResourceModel(this);
    CMVResourceView* tree = ui->m_pResource;
    tree->setStyleSheet("background-color:rgb(54, 57, 62);");
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAttribute(Qt::WA_TranslucentBackground);
    tree->SetCycleEditMode(true);
    ui->m_pSearchEdit->SetView(tree);

    buildModels();

    // m_canvases holds the canvases in use in cycle order, while m_pool holds every canvas that
    // can be used, including hidden spares. The form's own canvas belongs to both from the start.
    m_canvases = {ui->m_pCanvasWidget};
    m_pool = {ui->m_pCanvasWidget};
    ui->m_pCanvasWidget->SetIndex(1);
    ui->m_pCanvasWidget->SetResourceModel(m_pResourceModel);
    m_pFlowLayout = new OvixGUIToolkit::QFlowLayout(ui->m_ptrViewWndContainer, -1, -1, -1);
    // Only the first of these is a real canvas. The other three are placeholders that fill the 2
    // by 2 grid until CreateCanvas replaces them one by one.
    QWidget* const initial[] = {ui->m_pCanvasWidget, ui->m_pCanvasWidget2, ui->m_pCanvasWidget3, ui->m_pCanvasWidget4};
    for (int position = 0; position < 4; ++position)
        m_pFlowLayout->insertWidget(position, initial[position]);
    UpdateCanvasLayout();

    connectCanvas(*ui->m_pCanvasWidget);
    connect(tree, &CMVResourceView::signalAddElement, this, &AddCustomWndCycle::onAddElement);
    connect(tree, &CMVResourceView::signalReplaceElement, this, &AddCustomWndCycle::onReplaceElement);
    connect(tree, &CMVResourceView::signalReplaceViewGroup, this, &AddCustomWndCycle::onReplaceViewGroup);
    connect(tree, &CMVResourceView::signalAddViewGroup, this, &AddCustomWndCycle::onAddViewGroup);
    connect(tree, &CMVResourceView::signalHideShade, this, &AddCustomWndCycle::onHideWindowShade);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

AddCustomWndCycle::~AddCustomWndCycle()
{
    // The canvases hold the model, so they go first.
    for (const QPointer<CanvasSwitchWidget>& canvas : m_pool) {
        // The form's canvas is left to its parent widget. The QPointer entries turn null for
        // canvases that were destroyed earlier, which prevents a second delete.
        if (canvas && canvas != ui->m_pCanvasWidget)
            delete canvas.data();
    }
    // Members such as m_pGroupModel are destroyed before QWidget deletes its children, so the tree
    // is detached while the models behind it still exist.
    ui->m_pResource->setModel(nullptr);
}

void AddCustomWndCycle::buildModels()
{
    CPluginContext* context = CPluginContext::Instance();
    m_pGroupModel = std::make_unique<CMainViewGroupModel>(context->GetGroupManager(), nullptr, true, true);
    m_pGroupModel->SetModelType(CMainViewGroupModel::ModelType::CycleEditor);
    m_pViewModel = new CMainViewModel(context->GetViewManager(), m_pGroupModel.get());
    m_pViewModel->SetModelType(CMainViewModel::ModelType::CycleEditor);

    using namespace ScreenModelKit;
    // Only the camera groups pass through this filter; the views model is handed over unfiltered.
    auto* filter = new OvixGUIToolkit::CSecondarySortFilterModel(m_pResourceModel);
    filter->setFilterRole(ItemRole::ResourceKindRole);
    filter->setFilterRegExp(QString("%1|%2|%3|%4")
                                .arg(ResourceKind::Group)
                                .arg(ResourceKind::Camera)
                                .arg(ResourceKind::AnalysisTask)
                                .arg(ResourceKind::AudioInput));
    filter->SetSecondaryFilter(ItemRole::ElementTypeRole, QRegExp(QString::number(ovixzentor::IElement::Camera)));
    filter->setDynamicSortFilter(true);
    filter->setSourceModel(m_pGroupModel.get());
    m_pResourceModel->SetModels(m_pViewModel, filter);
    ui->m_pResource->setModel(m_pResourceModel);
    ui->m_pResource->setCurrentIndex(m_pResourceModel->index(0, 0));
}

// To be called once for each canvas. Qt keeps repeated connections, so a second call would run
// every slot twice for one signal; reused canvases therefore keep the connections they got when
// created.
void AddCustomWndCycle::connectCanvas(CanvasSwitchWidget& canvas)
{
    connect(&canvas, &CanvasSwitchWidget::signalWidgetTypeChanged, this, &AddCustomWndCycle::onCreateANewCanvas);
    connect(&canvas, &CanvasSwitchWidget::signalWidgetSelect, this, &AddCustomWndCycle::onWindowSelect);
    connect(&canvas, &CanvasSwitchWidget::signalCloseCycleElement, this, &AddCustomWndCycle::onSignalCloseCycleElement);
    connect(&canvas, &CanvasSwitchWidget::signalMaxCycleElement, this, &AddCustomWndCycle::onSignalMaxCycleElement);
    connect(&canvas, &CanvasSwitchWidget::signalExchangeWindow, this, &AddCustomWndCycle::onSignalExchangeWindow);
    connect(&canvas, &CanvasSwitchWidget::signalDragWndEnter, this, &AddCustomWndCycle::onSignalDragWndEnter);
}

CMVResourceView& AddCustomWndCycle::ResourceView() const
{
    return *ui->m_pResource;
}

void AddCustomWndCycle::SetScreenRect(const QRect& rect)
{
    // Kept as well as passed on, because freeCanvas hands it to canvases created later.
    m_screenRect = rect;
    for (const QPointer<CanvasSwitchWidget>& canvas : m_pool) {
        if (canvas)
            canvas->SetScreenRect(rect);
    }
}

void AddCustomWndCycle::SetPageWidget(QWidget* page)
{
    m_pageWidget = page;
    for (const QPointer<CanvasSwitchWidget>& canvas : m_pool) {
        if (canvas)
            canvas->SetPageWidget(page);
    }
}

// Returns the editor to a single empty canvas and then adds the views of the cycle in their stored
// order.
void AddCustomWndCycle::LoadCustomCycle(const std::string& cycleGuid)
{
    if (m_pSelected) {
        m_pSelected->SetSelected(false, false);
        m_pSelected = nullptr;
    }
    RestoreMaximizedCanvas();
    // Clears the whole pool, not just the canvases in use. Once hidden and out of m_canvases, they
    // are what freeCanvas looks for.
    for (const QPointer<CanvasSwitchWidget>& canvas : m_pool) {
        if (!canvas)
            continue;
        m_pFlowLayout->removeWidget(canvas);
        canvas->hide();
        canvas->SetWidgetType(CanvasSwitchWidget::EmptyPage);
        canvas->SetViewGUID(std::string());
    }

    CanvasSwitchWidget* first = ui->m_pCanvasWidget;
    m_canvases = {first};
    first->show();
    first->SetIndex(1);
    first->SetResourceModel(m_pResourceModel);
    QWidget* const initial[] = {first, ui->m_pCanvasWidget2, ui->m_pCanvasWidget3, ui->m_pCanvasWidget4};
    // CreateCanvas may have taken placeholders out of the flow for the previous cycle, so all four
    // widgets are inserted again in order and shown.
    for (int position = 0; position < 4; ++position) {
        m_pFlowLayout->removeWidget(initial[position]);
        m_pFlowLayout->insertWidget(position, initial[position]);
        initial[position]->show();
    }
    UpdateCanvasLayout();

    m_cycleGuid = cycleGuid;
    first->SetCycleID(cycleGuid);
    protocol::Viewgroup cycle;
    CViewManager::Instance()->GetViewGroupByGUID(cycle, cycleGuid);
    // The name is shortened to the label's width, which is set here, so measuring comes before
    // showing the name.
    measureHeader();
    showName(QString::fromStdString(cycle.name));
    // Each call fills the last canvas and appends a new empty one, so three views end up as four
    // canvases.
    for (const protocol::ViewPa& entry : cycle.viewList)
        CreateCanvas(entry.guid);
}

void AddCustomWndCycle::SetCycleName(const QString& name)
{
    showName(name);
}

void AddCustomWndCycle::showName(const QString& name)
{
    QLabel* label = ui->m_pCyclePlanName;
    const QFontMetrics metrics(label->font());
    const int limit = label->width();
    // A name that reaches the label's width is shortened to slightly less: at a limit of 200
    // pixels, it is cut to fit 195. The tooltip keeps the full name.
    const QString shown = metrics.horizontalAdvance(name) >= limit
                              ? metrics.elidedText(name, Qt::ElideRight, std::max(0, limit - kElideSpare))
                              : name;
    // Escaping keeps a name with angle brackets from being read as markup.
    label->setText(shown.toHtmlEscaped());
    label->setToolTip(name.toHtmlEscaped());
    label->show();
}

void AddCustomWndCycle::measureHeader()
{
    // The style sheet decides the font, so the label has to be polished before it is measured.
    ui->m_pLabelTip->ensurePolished();
    ui->m_pCyclePlanName->ensurePolished();
    const QFontMetrics tipMetrics(ui->m_pLabelTip->font());
    const int tipWidth = tipMetrics.horizontalAdvance(ui->m_pLabelTip->text());
    ui->m_pLabelTip->setFixedWidth(tipWidth);
    // What the header holds besides the name on either side: the tip with its icon, the gaps and the margins.
    const int tipBlock = tipWidth + ui->label_2->width() + ui->horizontalLayout->spacing();
    const int gaps = 3 * ui->horizontalLayout_2->spacing() + 2 * 10;
    // The name gets half of the width left over. With a frame of 1000, a tip block of 200 and gaps
    // of 38, that is (1000 - 200 - 38) / 2 = 381 pixels. The right margin below reserves the same
    // width again. A frame too narrow for the tip gives 0 instead of a negative width.
    const int nameWidth = std::max(0, (ui->frame->width() - tipBlock - gaps) / 2);
    ui->m_pCyclePlanName->setFixedWidth(nameWidth);
    ui->horizontalLayout_2->setContentsMargins(10, 0, nameWidth + 10, 0);
}

void AddCustomWndCycle::notify(const char* key)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr(key), this);
}

CanvasSwitchWidget* AddCustomWndCycle::freeCanvas()
{
    for (const QPointer<CanvasSwitchWidget>& canvas : m_pool) {
        // Being hidden is not enough to be free: with twenty elements, the trailing empty canvas
        // is hidden too but still in m_canvases.
        if (canvas && canvas->isHidden()
            && std::find(m_canvases.begin(), m_canvases.end(), canvas.data()) == m_canvases.end())
            return canvas;
    }
    // Created without a parent and recorded in the pool, through which the destructor deletes it.
    auto* canvas = new CanvasSwitchWidget;
    canvas->SetScreenRect(m_screenRect);
    canvas->SetPageWidget(m_pageWidget);
    connectCanvas(*canvas);
    m_pool.push_back(canvas);
    return canvas;
}

// Gives the view to the canvas that was empty so far and appends a fresh empty one behind it. An
// empty GUID adds the new canvas without loading anything into the old one.
void AddCustomWndCycle::CreateCanvas(const std::string& viewGuid)
{
    // The limit counts the trailing empty canvas, so with a maximum of twenty elements, up to
    // twenty-one canvases exist.
    if (m_canvases.size() >= kMaxElements + 1) {
        notify("Ovix-Zentor_Client.MaxWindow.msg");
        return;
    }
    CanvasSwitchWidget* canvas = freeCanvas();
    // Has to be read before the new canvas is appended, as back() would return the new one
    // afterwards.
    CanvasSwitchWidget* previousEmpty = m_canvases.back();
    previousEmpty->SetViewGUID(viewGuid);

    canvas->SetResourceModel(m_pResourceModel);
    m_canvases.push_back(canvas);
    canvas->SetWidgetType(CanvasSwitchWidget::EmptyPage);
    const int count = static_cast<int>(m_canvases.size());
    canvas->SetIndex(count);
    canvas->SetCycleID(m_cycleGuid);

    QWidget* const placeholders[] = {ui->m_pCanvasWidget2, ui->m_pCanvasWidget3, ui->m_pCanvasWidget4};
    // The second to fourth canvases each take the place of a placeholder, which leaves the flow
    // first so that the insert position below is right. Count 2 removes m_pCanvasWidget2.
    if (count >= 2 && count <= 4) {
        m_pFlowLayout->removeWidget(placeholders[count - 2]);
        placeholders[count - 2]->hide();
    }
    m_pFlowLayout->insertWidget(count - 1, canvas);
    canvas->show();

    if (!viewGuid.empty()) {
        previousEmpty->SetCycleID(m_cycleGuid);
        previousEmpty->LoadView(viewGuid);
    }
    // The added canvas can call for another grid: going from four canvases to five changes 2 by 2
    // into 2 columns with 3 rows.
    UpdateCanvasLayout();
}

// Searches by the number a canvas carries. Returns null when no canvas in use has that number.
CanvasSwitchWidget* AddCustomWndCycle::canvasNumbered(int number) const
{
    for (CanvasSwitchWidget* canvas : m_canvases) {
        if (canvas->GetIndex() == number)
            return canvas;
    }
    return nullptr;
}

void AddCustomWndCycle::onCreateANewCanvas()
{
    CreateCanvas(std::string());
}

void AddCustomWndCycle::onWindowSelect(int iSign)
{
    if (iSign < 1 || iSign > static_cast<int>(m_canvases.size()))
        return;
    for (CanvasSwitchWidget* canvas : m_canvases)
        canvas->SetSelected(canvas->GetIndex() == iSign, canvas->GetIndex() == iSign);
    // Treats the number as a position, which holds as long as canvas n stands at place n - 1 in
    // m_canvases.
    m_pSelected = m_canvases[static_cast<std::size_t>(iSign - 1)];
}

void AddCustomWndCycle::onSignalCloseCycleElement(int iSign)
{
    // While a canvas is enlarged, its close button only shrinks it back; nothing is removed from
    // the cycle.
    if (m_pMaximized && m_pMaximized->IsMaximized()) {
        RestoreMaximizedCanvas();
        return;
    }
    CanvasSwitchWidget* canvas = canvasNumbered(iSign);
    if (!canvas)
        return;
    // Copied before the change so that storeOrUndo can put the order back. It also keeps hold of
    // the closed canvas.
    const std::vector<CanvasSwitchWidget*> before = m_canvases;
    m_canvases.erase(std::find(m_canvases.begin(), m_canvases.end(), canvas));
    m_pFlowLayout->removeWidget(canvas);
    canvas->hide();
    m_pSelected = nullptr;
    UpdateCanvasLayout();
    // Removing an element leaves a gap in the numbers, which saving closes by numbering all
    // canvases anew.
    storeOrUndo(before);
}

void AddCustomWndCycle::onSignalMaxCycleElement(int iSign)
{
    if (m_pMaximized && m_pMaximized->IsMaximized()) {
        RestoreMaximizedCanvas();
        return;
    }
    // The enlarged size derives from the tile of a 2 by 2 grid, so it does not depend on how many
    // canvases there are. A tile of 515 by 397 gives 772 by 595 after integer division.
    const Geometry four = ComputeCanvasGeometry(4);
    CanvasSwitchWidget* canvas = canvasNumbered(iSign);
    if (!canvas)
        return;
    if (!m_pPlaceholder)
        m_pPlaceholder = std::make_unique<QWidget>();
    m_pPlaceholder->setFixedSize(canvas->size());
    // Where the canvas stood on the page; its place in the container alone would lay it over the header.
    const QPoint corner = canvas->mapTo(this, QPoint());
    m_pFlowLayout->removeWidget(canvas);
    m_pFlowLayout->insertWidget(iSign - 1, m_pPlaceholder.get());
    m_pPlaceholder->show();
    canvas->setParent(this);
    canvas->SetPageWidget(m_pageWidget);

    const QSize size(four.tileWidth * 3 / 2, four.tileHeight * 3 / 2);
    canvas->setFixedSize(size);
    QPoint place = corner;
    const QRect frame(ui->frame->mapTo(this, QPoint()), ui->frame->size());
    // Shifts the canvas left until it ends at the frame's edge; the next check does the same
    // upwards. QRect::right() is one less than x plus width, hence the 1. For a frame from 0 to
    // 1200 wide, a corner at 603 and a width of 772 end at 1375, so the canvas moves 175 to the
    // left, to 428.
    if (place.x() + size.width() > frame.right() + 1)
        place.rx() -= place.x() + size.width() - frame.right() - 1;
    if (place.y() + size.height() > frame.bottom() + 1)
        place.ry() -= place.y() + size.height() - frame.bottom() - 1;
    canvas->move(place);
    canvas->raise();
    // Changing the parent hides a widget in Qt, so it has to be shown again.
    canvas->show();
    m_pMaximized = canvas;
    canvas->SetMaximized(true);
    canvas->setMaxBtnOrMinBtn(false);
}

// Does nothing when no canvas is enlarged, so callers need not check first. m_pMaximized keeps its
// value afterwards; whether a canvas is enlarged is decided by its own flag.
void AddCustomWndCycle::RestoreMaximizedCanvas()
{
    if (!m_pMaximized || !m_pMaximized->IsMaximized())
        return;
    CanvasSwitchWidget* canvas = m_pMaximized;
    canvas->setFixedSize(m_pPlaceholder->size());
    canvas->setParent(nullptr);
    m_pFlowLayout->removeWidget(m_pPlaceholder.get());
    m_pPlaceholder->hide();
    m_pFlowLayout->insertWidget(canvas->GetIndex() - 1, canvas);
    canvas->raise();
    canvas->show();
    canvas->SetMaximized(false);
    canvas->setMaxBtnOrMinBtn(true);
}

void AddCustomWndCycle::onSignalExchangeWindow(int iSendIndex, int iToIndex)
{
    const int count = static_cast<int>(m_canvases.size());
    const std::vector<CanvasSwitchWidget*> before = m_canvases;
    // A number equal to the count is that of the trailing empty canvas, which has to stay last.
    // The element is moved by swapping it with each following neighbour: with A B C D and the
    // empty canvas, moving number 2 gives A C B D and then A C D B.
    if (iToIndex == count) {
        // Dropped on the empty canvas: the element moves to the end of the cycle.
        for (int position = iSendIndex; position < count - 1; ++position)
            ExchangeCanvases(m_canvases[static_cast<std::size_t>(position)]->GetIndex(),
                             m_canvases[static_cast<std::size_t>(position - 1)]->GetIndex());
        m_canvases.back()->SetSelected(false, false);
        onWindowSelect(count - 1);
        // Later saves of an element go by its number, so the order has to be stored now.
        storeOrUndo(before);
        return;
    }
    // Dropped on another element, the two trade places and the rest stay: moving number 2 onto 4
    // turns A B C D into A D C B.
    ExchangeCanvases(iSendIndex, iToIndex);
    onWindowSelect(iToIndex);
    storeOrUndo(before);
}

void AddCustomWndCycle::onSignalDragWndEnter(int iSendIndex, int iToIndex)
{
    // Clears the highlight everywhere except on the dragged canvas and the one below the pointer.
    for (CanvasSwitchWidget* canvas : m_canvases) {
        if (canvas->GetIndex() != iSendIndex && canvas->GetIndex() != iToIndex)
            canvas->SetSelected(false, false);
    }
}

void AddCustomWndCycle::onHideWindowShade()
{
    for (CanvasSwitchWidget* canvas : m_canvases)
        canvas->onDropReceive();
}

// Swaps two canvases in m_canvases, in the flow and in their numbers, so that all three still
// agree. An unknown number leaves everything as it was.
void AddCustomWndCycle::ExchangeCanvases(int first, int second)
{
    CanvasSwitchWidget* a = canvasNumbered(first);
    CanvasSwitchWidget* b = canvasNumbered(second);
    if (!a || !b)
        return;
    std::iter_swap(std::find(m_canvases.begin(), m_canvases.end(), a),
                   std::find(m_canvases.begin(), m_canvases.end(), b));
    // Both leave the flow, and the one bound for the earlier place goes back first.
    m_pFlowLayout->removeWidget(a);
    m_pFlowLayout->removeWidget(b);
    const bool aGoesFirst = second < first;
    // The flow is two widgets short here, so positions only fit when filled from the front.
    // Swapping 2 and 4 in A B C D E leaves A C E; D at position 1 and then B at 3 give A D C B E.
    // Starting with B would put it behind E.
    m_pFlowLayout->insertWidget(std::min(first, second) - 1, aGoesFirst ? a : b);
    m_pFlowLayout->insertWidget(std::max(first, second) - 1, aGoesFirst ? b : a);
    a->SetSelected(false, false);
    b->SetSelected(false, false);
    a->SetIndex(second);
    b->SetIndex(first);
    m_pFlowLayout->update();
}

// Writes the order of the canvases to the stored cycle while keeping its name and dwell time.
// Returns false when the cycle cannot be read or the change is not taken.
bool AddCustomWndCycle::SaveCustomCycle()
{
    CViewManager& views = *CViewManager::Instance();
    protocol::Viewgroup cycle;
    // Without the record the name and the dwell time are unknown, and writing would wipe them.
    if (!views.GetViewGroupByGUID(cycle, m_cycleGuid))
        return false;
    protocol::ViewgroupModify request;
    request.strName = cycle.name;
    request.cycleTime = cycle.cycleTime;
    for (std::size_t position = 0; position < m_canvases.size(); ++position) {
        m_canvases[position]->SetIndex(static_cast<int>(position) + 1);
        // The last canvas is the empty one and is numbered but not stored: four canvases give
        // three GUIDs.
        if (position + 1 < m_canvases.size())
            request.viewGuidList.push_back(m_canvases[position]->GetViewGUID());
    }
    return views.ModifyCustomCycle(request, m_cycleGuid);
}

// Expects the list as it was before the change. On failure, it rebuilds the list, the flow and the
// numbers from that copy.
void AddCustomWndCycle::storeOrUndo(const std::vector<CanvasSwitchWidget*>& before)
{
    if (SaveCustomCycle())
        return;
    // Later element saves write by number into the stored list, so the canvases must show its order again.
    for (CanvasSwitchWidget* canvas : m_canvases) {
        if (std::find(before.begin(), before.end(), canvas) == before.end()) {
            m_pFlowLayout->removeWidget(canvas);
            canvas->hide();
        }
    }
    m_canvases = before;
    // Works from the front, so every place before the current one is already right when a canvas
    // is inserted. Showing it also brings back a canvas that closing had hidden.
    for (std::size_t position = 0; position < m_canvases.size(); ++position) {
        CanvasSwitchWidget* canvas = m_canvases[position];
        m_pFlowLayout->removeWidget(canvas);
        m_pFlowLayout->insertWidget(static_cast<int>(position), canvas);
        canvas->SetIndex(static_cast<int>(position) + 1);
        canvas->SetSelected(false, false);
        canvas->show();
    }
    m_pSelected = nullptr;
    UpdateCanvasLayout();
}

// Finds the largest tile of the canvas shape that fits the grid into the frame. A negative count
// stands for the canvases in use, capped at the maximum number of elements.
AddCustomWndCycle::Geometry AddCustomWndCycle::ComputeCanvasGeometry(int count) const
{
    const int width = ui->frame->width();
    const int height = ui->frame->height();
    const int n = count >= 0 ? count : std::min(static_cast<int>(m_canvases.size()), kMaxElements);
    const Grid& grid = gridFor(n);
    const int gapsX = grid.columns - 1;
    const int gapsY = grid.rows - 1;
    // Both sides are scaled by the shape's other dimension, so they compare the limits without
    // dividing by the shape first. For 1200 by 800 and four tiles, byWidth is 1194 * 228 / 2 =
    // 136116 and byHeight is 794 * 296 / 2 = 117512. Height is the tighter limit, so tiles become
    // 515 by 397 with a horizontal margin of (1200 - 1030 - 6) / 2 = 82.
    const int byWidth = ((width - kGap * gapsX) * kCanvasHeight) / grid.columns;
    const int byHeight = ((height - kGap * gapsY) * kCanvasWidth) / grid.rows;

    Geometry geometry;
    if (byWidth <= byHeight) {
        geometry.tileWidth = (width - kGap * gapsX) / grid.columns;
        geometry.tileHeight = geometry.tileWidth * kCanvasHeight / kCanvasWidth;
        geometry.verticalMargin = (height - geometry.tileHeight * grid.rows - kGap * gapsY) / 2;
    } else {
        geometry.tileHeight = (height - kGap * gapsY) / grid.rows;
        geometry.tileWidth = geometry.tileHeight * kCanvasWidth / kCanvasHeight;
        geometry.horizontalMargin = (width - geometry.tileWidth * grid.columns - kGap * gapsX) / 2;
    }
    return geometry;
}

// Fits all canvases and placeholders to the current frame. It has to run after every change to the
// number of canvases or the size of the frame.
void AddCustomWndCycle::UpdateCanvasLayout()
{
    ui->m_ptrViewWndContainer->setFixedSize(ui->frame->size());
    const Geometry geometry = ComputeCanvasGeometry();
    m_pFlowLayout->setMargin(std::max(0, geometry.verticalMargin), std::max(0, geometry.horizontalMargin));
    m_pFlowLayout->setHorizontalSpacing(kGap);
    m_pFlowLayout->setVerticalSpacing(kGap);
    // Slightly smaller than computed, which leaves slack in each row: two tiles of 513, a gap of 6
    // and margins of 82 take 1196 of 1200 pixels. The lower bound of 1 covers a frame that has no
    // usable size yet.
    const QSize size(std::max(1, geometry.tileWidth - 2), std::max(1, geometry.tileHeight - 1));
    for (std::size_t position = 0; position < m_canvases.size(); ++position) {
        CanvasSwitchWidget* canvas = m_canvases[position];
        // An enlarged canvas is outside the flow and keeps its own size.
        if (canvas == m_pMaximized && canvas->IsMaximized())
            continue;
        canvas->setMinimumSize(0, 0);
        canvas->setFixedSize(size);
        if (position == static_cast<std::size_t>(kMaxElements)) {
            // Next to twenty elements the empty canvas has no use.
            canvas->hide();
            break;
        }
        canvas->show();
    }
    for (QWidget* placeholder : {ui->m_pCanvasWidget2, ui->m_pCanvasWidget3, ui->m_pCanvasWidget4}) {
        placeholder->setMinimumSize(0, 0);
        placeholder->setFixedSize(size);
    }
    m_pFlowLayout->update();
    // Applies the new geometry at once instead of waiting for the event loop.
    m_pFlowLayout->activate();
}

void AddCustomWndCycle::onAddElement(const QModelIndex& index)
{
    if (CanvasSwitchWidget* canvas = selectedOrNotice())
        canvas->AddCycleElement(index);
}

void AddCustomWndCycle::onReplaceElement(const QModelIndex& index)
{
    if (CanvasSwitchWidget* canvas = selectedOrNotice())
        canvas->ReplaceCycleElement(index);
}

void AddCustomWndCycle::onReplaceViewGroup(const QModelIndex& index)
{
    if (CanvasSwitchWidget* canvas = selectedOrNotice())
        canvas->ReplaceCycleGroup(index);
}

void AddCustomWndCycle::onAddViewGroup(const QModelIndex& index)
{
    // A single canvas is the empty one, so a group can be added to it without selecting it first.
    // With more canvases, the group goes to the selected one, and without a selection nothing
    // happens.
    if (m_canvases.size() == 1) {
        CanvasSwitchWidget* empty = m_canvases.front();
        empty->SetWidgetType(CanvasSwitchWidget::ElementPage);
        empty->AddCycleGroup(index);
    } else if (m_pSelected) {
        m_pSelected->AddCycleGroup(index);
    }
}

CanvasSwitchWidget* AddCustomWndCycle::selectedOrNotice()
{
    if (!m_pSelected)
        notify("Ovix-Zentor_Client.47af7fa9c5354c98836731fa25dd15a3.msg");
    return m_pSelected;
}

void AddCustomWndCycle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Comes before the new layout, which skips an enlarged canvas and would leave it at a size
    // taken from the old frame.
    RestoreMaximizedCanvas();
    UpdateCanvasLayout();
    measureHeader();
    // The label may hold a shortened name, so the full one is read again and cut to the new width.
    protocol::Viewgroup cycle;
    CViewManager::Instance()->GetViewGroupByGUID(cycle, m_cycleGuid);
    showName(QString::fromStdString(cycle.name));
}

void AddCustomWndCycle::showEvent(QShowEvent* event)
{
    // The frame has its final size only once the page is on the screen.
    QTimer::singleShot(kLayoutDelayMs, this, [this] {
        UpdateCanvasLayout();
        measureHeader();
        protocol::Viewgroup cycle;
        CViewManager::Instance()->GetViewGroupByGUID(cycle, m_cycleGuid);
        showName(QString::fromStdString(cycle.name));
    });
    QWidget::showEvent(event);
}

void AddCustomWndCycle::mousePressEvent(QMouseEvent* event)
{
    // A click beside the enlarged canvas shrinks it. Its geometry can be compared with the event
    // position directly, because the canvas is a child of this widget while enlarged.
    if (m_pMaximized && m_pMaximized->IsMaximized() && !m_pMaximized->geometry().contains(event->pos()))
        RestoreMaximizedCanvas();
    QWidget::mousePressEvent(event);
}

} // namespace WatchDeckPlugin
