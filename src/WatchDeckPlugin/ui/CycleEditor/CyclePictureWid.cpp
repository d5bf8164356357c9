/*
 * Shows one tile as a label that holds either a snapshot or a text, and turns mouse, resize and
 * drag events into signals for whoever manages the tiles. The element ID decides whether the tile
 * counts as filled: the hover close mark and the repeated name request both depend on it. The
 * picture key is used to look in the snapshot cache when the size changes. Drags are screened on
 * entry and again on movement and drop, and the drop itself is passed on as a signal while the
 * event is still alive. Closing clears the tile first and reports its index afterwards.
 */
#include "CyclePictureWid.h"

#include "ui_CyclePictureWid.h"

#include <OvixGUIToolkit/widgets/Label.h>
#include <WatchDeckPlugin/controller/CycleElement/ChannelCaptureCacheMgr.h>
#include <playwindow/logical/DragProperties.h>

#include <QDragEnterEvent>
#include <QMimeData>

namespace WatchDeckPlugin {
namespace {

// A drag whose mime data carries this property, whatever its value, is refused in dragEnterEvent.
constexpr char kCanvasDragFrom[] = "CanvasSwitchWidgetDragFrom";
constexpr char kClosePicture[] = ":/OvixZentor/MainView/Images/MainView/CycleClose.png";
constexpr int kCloseSize = 32;

// Needs both the group and the camera GUID. An unset property converts to an empty string, so
// missing and empty are treated alike.
bool isCameraDrag(const QMimeData& data)
{
    return !data.property(DragProperty::kGroupGUID).toString().isEmpty()
           && !data.property(DragProperty::kCameraGUID).toString().isEmpty();
}

} // namespace

CCylePictureWid::CCylePictureWid(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_CyclePictureWid>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    m_pCloseLabel = new OvixGUIToolkit::CLabel(this);
    m_pCloseLabel->setFixedSize(kCloseSize, kCloseSize);
    m_pCloseLabel->setStyleSheet("border:none;background-color: transparent;");
    m_pCloseLabel->setPixmap(QPixmap(kClosePicture));
    m_pCloseLabel->setScaledContents(true);
    m_pCloseLabel->hide();
    placeCloseLabel();

    // The close mark runs this tile's own slot, while a click on the picture is only forwarded as
    // a signal. The click itself does not set m_bSelected; that takes a call to SetSelected.
    connect(m_pCloseLabel, &OvixGUIToolkit::CLabel::SignalMouseClicked, this, &CCylePictureWid::onCloseWindow);
    connect(ui->m_pShowLabel, &OvixGUIToolkit::CLabel::SignalMouseClicked, this,
            &CCylePictureWid::SignalPlayWindowSelected);
}

CCylePictureWid::~CCylePictureWid() = default;

void CCylePictureWid::SetText(const QString& text)
{
    ui->m_pShowLabel->setText(text);
}

QString CCylePictureWid::GetText() const
{
    return ui->m_pShowLabel->text();
}

void CCylePictureWid::SetPixmap(const QPixmap& pixmap)
{
    ui->m_pShowLabel->clear();
    ui->m_pShowLabel->setPixmap(pixmap);
}

// The label is cleared before decoding, so a failure leaves it blank instead of showing the
// previous picture. The empty check comes first and spares the decoder a call without data.
bool CCylePictureWid::SetPicture(const std::string& bytes)
{
    ui->m_pShowLabel->clear();
    QPixmap pixmap;
    if (bytes.empty()
        || !pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()))) {
        emit SignalSetElementName(m_elementId);
        return false;
    }
    ui->m_pShowLabel->setPixmap(pixmap);
    return true;
}

void CCylePictureWid::SetGuidePixmap(const QPixmap& pixmap)
{
    ui->m_pShowLabel->setPixmap(pixmap);
}

// The label returns a null pixmap while it shows text or nothing, so a tile with just a camera
// name has no picture.
bool CCylePictureWid::HasPicture() const
{
    return !ui->m_pShowLabel->pixmap(Qt::ReturnByValue).isNull();
}

// Leaves the index and the two close flags alone: the tile keeps its place and its closing rules
// when it is filled again.
void CCylePictureWid::Clear()
{
    m_bSelected = false;
    m_elementId.clear();
    m_pictureKey.clear();
    ui->m_pShowLabel->clear();
}

// The flag is set before the signal, so a connected slot already sees IsSelected() as true.
// Deselecting is silent and does not give up the focus.
void CCylePictureWid::SetSelected(bool selected)
{
    m_bSelected = selected;
    if (!selected)
        return;
    emit SignalPlayWindowSelected();
    setFocus(Qt::MouseFocusReason);
}

void CCylePictureWid::ShowCloseLabel()
{
    placeCloseLabel();
    m_pCloseLabel->show();
    m_pCloseLabel->raise();
}

void CCylePictureWid::HideCloseButton()
{
    m_pCloseLabel->hide();
}

void CCylePictureWid::SetCloseLabelEnabled(bool enabled)
{
    m_pCloseLabel->setEnabled(enabled);
    disconnect(m_pCloseLabel, &OvixGUIToolkit::CLabel::SignalMouseClicked, nullptr, nullptr);
}

bool CCylePictureWid::IsCloseLabelVisible() const
{
    return m_pCloseLabel->isVisible();
}

// The label takes the area's size only when it is painted, and a picture is often asked for before that.
int CCylePictureWid::GetPictureWidth() const
{
    return ui->widget->width();
}

int CCylePictureWid::GetPictureHeight() const
{
    return ui->widget->height();
}

// The index survives Clear(), which is why it can still be reported. Slots of this signal find the
// element ID and picture key already empty.
void CCylePictureWid::onCloseWindow()
{
    Clear();
    m_pCloseLabel->hide();
    emit SginalCloseWnd(m_index);
}

// An empty tile gets no mark, and both sides must reach the minimum: with 40, a 40 by 40 tile
// qualifies and a 120 by 39 tile does not.
void CCylePictureWid::enterEvent(QEvent* event)
{
    const bool bigEnough = width() >= kMinClosableSize && height() >= kMinClosableSize;
    if (m_bCloseAllowed && !m_bCloseSuppressed && !m_elementId.empty() && bigEnough)
        ShowCloseLabel();
    QWidget::enterEvent(event);
}

void CCylePictureWid::leaveEvent(QEvent* event)
{
    // Moving onto the mark does not bring us here, since it is a child of the tile, so it stays
    // clickable.
    m_pCloseLabel->hide();
    QWidget::leaveEvent(event);
}

// A filled tile asks for its name again if it has no picture key or the cache holds no bytes under
// that key. With a cached picture no request is made.
void CCylePictureWid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCloseLabel();
    if (!m_elementId.empty()
        && (m_pictureKey.isEmpty() || CChannelCaptureCacheMgr::Instance()->getPictureByID(m_pictureKey).empty()))
        emit SignalSetElementName(m_elementId);
}

void CCylePictureWid::paintEvent(QPaintEvent* event)
{
    // The picture always fills the area, whatever the division made of it.
    if (ui->m_pShowLabel->size() != ui->widget->size())
        ui->m_pShowLabel->resize(ui->widget->size());
    QWidget::paintEvent(event);
}

// The canvas check comes first, so such a drag is refused even if it also carries camera GUIDs.
// SignalDragEvent is sent for cameras but not for views.
void CCylePictureWid::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || data->property(kCanvasDragFrom).isValid()) {
        event->ignore();
        return;
    }
    if (isCameraDrag(*data)) {
        emit SignalDragEvent();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (data->property(DragProperty::kViewID).isValid()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CCylePictureWid::dragMoveEvent(QDragMoveEvent* event)
{
    if (isFromElsewhere(*event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

// The view GUID is cleared before the drop signals, so one that a drop handler sets is not wiped
// afterwards. The two checks are independent: data with both a view ID and a camera GUID emits
// both signals, the view first.
void CCylePictureWid::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !isFromElsewhere(*event))
        return;
    emit SignalClearViewGUID();
    if (data->property(DragProperty::kViewID).isValid()) {
        emit SignalDropViewEvent(event);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    if (!data->property(DragProperty::kCameraGUID).toString().isEmpty()) {
        emit SignalDropEvent(event);
        SetSelected(true);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

// The source is null for a drag from another application, so that is turned down along with a tile
// dropped on itself.
bool CCylePictureWid::isFromElsewhere(const QDropEvent& event) const
{
    return event.source() && event.source() != this;
}

void CCylePictureWid::placeCloseLabel()
{
    // Keeps one pixel free at the top and right: a tile 200 wide puts the 32 pixel mark at x =
    // 167, covering 167 to 198.
    m_pCloseLabel->move(width() - 1 - m_pCloseLabel->width(), 1);
}

} // namespace WatchDeckPlugin
