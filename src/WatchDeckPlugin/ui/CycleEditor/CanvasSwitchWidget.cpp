/*
 * Holds one step of the cycle, as a stacked widget that shows either an empty page or a cycle
 * element, with m_type telling which. The canvas passes calls down to its element and sends the
 * element's close and maximize requests up with its own number added. A drag between canvases
 * carries the number of the source, and the target only reports both numbers; the exchange itself
 * is left to the receiver of the signal. Looks are changed by renaming the two pages and polishing
 * them again.
 */
#include "CanvasSwitchWidget.h"

#include "CycleElement.h"
#include "ui_CanvasSwitchWidget.h"

#include <OvixGUIToolkit/core/Drag.h>
#include <playwindow/logical/DragProperties.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

namespace WatchDeckPlugin {
namespace {

// A dynamic property on the mime data object, not a MIME format, so it is found only on drags that
// start inside this process.
constexpr char kCanvasDragFrom[] = "CanvasSwitchWidgetDragFrom";
constexpr char kDefaultNormal[] = "m_pDefaultPage_2";
constexpr char kDefaultLit[] = "m_pDefaultPage_1";
constexpr char kConfigNormal[] = "m_pConfigPage_3";
constexpr char kConfigDragged[] = "m_pConfigPage_1";
constexpr char kConfigLit[] = "m_pConfigPage_2";

// A camera dragged out of a group may carry both GUIDs and is not a whole group. A property that
// is not set reads as an empty string, so a canvas drag gives false.
bool isWholeGroup(const QMimeData& data)
{
    return !data.property(DragProperty::kGroupGUID).toString().isEmpty()
           && data.property(DragProperty::kCameraGUID).toString().isEmpty();
}

} // namespace

CanvasSwitchWidget::CanvasSwitchWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_CanvasSwitchWidget>())
{
    ui->setupUi(this);
    setAcceptDrops(true);
    // Moves must arrive with no button held too, because mouseMoveEvent is also where a hidden
    // element is brought back.
    setMouseTracking(true);
    ui->m_pConfigWidget->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ui->stackedWidget->setCurrentIndex(EmptyPage);
    setLookNormal();

    CCyleElement* element = ui->m_pConfigWidget;
    connect(this, &CanvasSwitchWidget::SignalFirstDragEvent, element, &CCyleElement::SignalReplaceDropEvent);
    connect(this, &CanvasSwitchWidget::signalAddCycleElement, element, &CCyleElement::SignalAddOper);
    connect(this, &CanvasSwitchWidget::signalAddCycleGroup, element, &CCyleElement::SignalAddOper);
    connect(this, &CanvasSwitchWidget::signalReplaceCycleElement, element, &CCyleElement::SignalReplaceOper);
    connect(this, &CanvasSwitchWidget::signalReplaceCycleGroup, element, &CCyleElement::SignalReplaceOper);
    connect(element, &CCyleElement::signalCloseCycleElement, this, &CanvasSwitchWidget::OnsignalCloseCycleElement);
    connect(element, &CCyleElement::signalMaxCycleElement, this, &CanvasSwitchWidget::onSignalMaxCycleElement);
}

CanvasSwitchWidget::~CanvasSwitchWidget() = default;

CCyleElement& CanvasSwitchWidget::Element() const
{
    return *ui->m_pConfigWidget;
}

QString CanvasSwitchWidget::DefaultPageName() const
{
    return ui->m_pDefaultPage->objectName();
}

QString CanvasSwitchWidget::ConfigPageName() const
{
    return ui->m_pConfigPage->objectName();
}

// Canvas and element must carry the same number, and the signals send the number current at that
// moment, so renumber after any change of order.
void CanvasSwitchWidget::SetIndex(int index)
{
    m_index = index;
    ui->m_pConfigWidget->SetIndex(index);
}

void CanvasSwitchWidget::SetWidgetType(int type)
{
    m_type = type;
    if (type == EmptyPage) {
        ui->stackedWidget->setCurrentIndex(EmptyPage);
    } else if (type == ElementPage) {
        ui->stackedWidget->setCurrentIndex(ElementPage);
        emit signalWidgetTypeChanged();
    }
}

// Switches to the element page like SetWidgetType, but without signalWidgetTypeChanged, so
// listeners are not told.
void CanvasSwitchWidget::LoadView(const std::string& viewGuid)
{
    m_type = ElementPage;
    ui->stackedWidget->setCurrentIndex(ElementPage);
    ui->m_pConfigWidget->LoadView(viewGuid);
}

void CanvasSwitchWidget::SetSelected(bool selected, bool fromSelection)
{
    if (!selected) {
        setLookNormal();
        return;
    }
    if (m_type == EmptyPage) {
        renamePages(kDefaultLit, ui->m_pConfigPage->objectName());
        ui->m_pDefaultWidget->hide();
    } else if (m_type == ElementPage) {
        // A pending press means this canvas is the one being dragged. startElementDrag calls with
        // the press point still set and gets the dragged look; a target in dragEnterEvent has no
        // press point and gets the lit one.
        const bool dragged = !m_pressPoint.isNull() && !fromSelection;
        renamePages(ui->m_pDefaultPage->objectName(), dragged ? kConfigDragged : kConfigLit);
    }
}

// Undoes both ways of hiding content: the default widget hidden by SetSelected and the element
// hidden by startElementDrag.
void CanvasSwitchWidget::setLookNormal()
{
    renamePages(kDefaultNormal, kConfigNormal);
    if (m_type == ElementPage)
        ui->m_pConfigWidget->show();
    else if (m_type == EmptyPage)
        ui->m_pDefaultWidget->show();
    raise();
}

// Style rules that match an object name are not applied again when the name changes, hence the
// unpolish and polish. To leave one page's look alone, callers pass its present name.
void CanvasSwitchWidget::renamePages(const QString& defaultName, const QString& configName)
{
    ui->m_pDefaultPage->setObjectName(defaultName);
    ui->m_pConfigPage->setObjectName(configName);
    for (QWidget* page : {ui->m_pDefaultPage, ui->m_pConfigPage}) {
        style()->unpolish(page);
        style()->polish(page);
        page->update();
    }
}

void CanvasSwitchWidget::SetMaximized(bool maximized)
{
    m_bMaximized = maximized;
    ui->m_pConfigWidget->SetMaximized(maximized);
}

void CanvasSwitchWidget::SetCycleID(const std::string& cycleGuid)
{
    ui->m_pConfigWidget->SetCycleGUID(cycleGuid);
}

void CanvasSwitchWidget::SetViewGUID(const std::string& viewGuid)
{
    ui->m_pConfigWidget->SetViewGUID(viewGuid);
}

std::string CanvasSwitchWidget::GetViewGUID() const
{
    return ui->m_pConfigWidget->GetViewGUID();
}

void CanvasSwitchWidget::SetResourceModel(CMVResourceModel* model)
{
    ui->m_pConfigWidget->SetResourceModel(model);
}

void CanvasSwitchWidget::SetScreenRect(const QRect& rect)
{
    ui->m_pConfigWidget->SetScreenRect(rect);
}

void CanvasSwitchWidget::SetPageWidget(QWidget* page)
{
    ui->m_pConfigWidget->SetPageWidget(page);
}

// The element does not send a number, so the canvas adds its own to let a receiver with many
// canvases find the right one.
void CanvasSwitchWidget::OnsignalCloseCycleElement()
{
    emit signalCloseCycleElement(m_index);
}

void CanvasSwitchWidget::onSignalMaxCycleElement()
{
    emit signalMaxCycleElement(m_index);
}

void CanvasSwitchWidget::onDropReceive()
{
    ui->m_pConfigWidget->onDropReceive();
}

void CanvasSwitchWidget::setMaxBtnOrMinBtn(bool bMax)
{
    ui->m_pConfigWidget->SetMaxBtnState(bMax);
}

// An empty canvas records no press, so it can be neither selected nor dragged this way.
void CanvasSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_type == ElementPage) {
        m_pressPoint = event->pos();
        if (event->button() == Qt::LeftButton)
            emit signalWidgetSelect(m_index);
    }
    QWidget::mousePressEvent(event);
}

void CanvasSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A zero coordinate counts as no press. From a press at (50, 40), a move to (56, 45) has
    // length 6 + 5 = 11, which starts a drag when the start distance is 10.
    const bool pressed = (event->buttons() & Qt::LeftButton) && m_pressPoint.x() != 0 && m_pressPoint.y() != 0;
    if (pressed && m_type == ElementPage
        && (event->pos() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        startElementDrag();
        return;
    }
    showHiddenElement();
    QWidget::mouseMoveEvent(event);
}

void CanvasSwitchWidget::startElementDrag()
{
    auto* data = new QMimeData;
    data->setProperty(kCanvasDragFrom, m_index);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Must be grabbed before the element is hidden, or the picture would lack it. A canvas of 320
    // by 180 gives a picture of 160 by 90.
    drag->setPixmap(grab().scaled(width() / 2, height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    ui->m_pConfigWidget->hide();
    SetSelected(true, false);
    // The canvas may be destroyed while the drag runs, so no member is touched afterwards until
    // this pointer has been checked.
    const QPointer<CanvasSwitchWidget> self(this);
    OvixGUIToolkit::RunDrag(*drag, Qt::MoveAction);
    if (!self)
        return;
    // The drag swallows the mouse release, so the press is cleared here.
    m_pressPoint = QPoint();
    showHiddenElement();
}

void CanvasSwitchWidget::showHiddenElement()
{
    // isHidden is true only after an explicit hide, so an element that is invisible just because
    // its page is not shown does not count. The early return also keeps ordinary mouse moves from
    // sending a selection each time.
    if (m_type != ElementPage || !ui->m_pConfigWidget->isHidden())
        return;
    ui->m_pConfigWidget->show();
    emit signalWidgetSelect(m_index);
}

void CanvasSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint = QPoint();
    QWidget::mouseReleaseEvent(event);
}

void CanvasSwitchWidget::leaveEvent(QEvent* event)
{
    // Otherwise a later move could start a drag from an old point.
    m_pressPoint = QPoint();
    QWidget::leaveEvent(event);
}

// Canvas 2 dragged over canvas 5 reports (2, 5). The enter event is accepted for every drag, since
// Qt sends no move or drop events to a widget that refused it; dragMoveEvent and dropEvent then
// turn whole groups away.
void CanvasSwitchWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QVariant from = data ? data->property(kCanvasDragFrom) : QVariant();
    if (event->source() && event->source() != this && from.isValid()) {
        SetSelected(true, false);
        emit signalDragWndEnter(from.toInt(), m_index);
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CanvasSwitchWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data && isWholeGroup(*data)) {
        event->ignore();
        return;
    }
    if (!event->source() || event->source() == this)
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Separates three origins: another canvas, which asks for an exchange; this canvas itself, which
// is only selected; and anything else, such as a resource, which can fill an empty canvas but not
// a used one.
void CanvasSwitchWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return;
    const QVariant from = data->property(kCanvasDragFrom);
    if (event->source() && event->source() != this && from.isValid()) {
        if (from.toInt() != m_index)
            emit signalExchangeWindow(from.toInt(), m_index);
        else
            SetSelected(true, false);
    } else if (event->source() == this) {
        SetSelected(true, false);
    } else {
        if (m_type == ElementPage)
            return;
        if (isWholeGroup(*data)) {
            event->ignore();
            return;
        }
        // The page and type change first, so the element is already on show when it handles the
        // drop. The event is valid only during this call, so SignalFirstDragEvent has to reach its
        // receiver through a direct connection.
        ui->stackedWidget->setCurrentIndex(ElementPage);
        m_type = ElementPage;
        emit signalWidgetTypeChanged();
        emit SignalFirstDragEvent(event);
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

} // namespace WatchDeckPlugin
