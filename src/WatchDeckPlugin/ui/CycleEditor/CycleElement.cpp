/*
 * Shows one step of a camera cycle: a title, the pictures run by the controller, a division picker
 * and two hints that cover the pictures during a drag. A camera dropped on the left half goes out
 * as a replace signal, one on the right half as an add signal, and the controller takes both. A
 * save, asked for by the controller or by a new division, first writes the step's view and then
 * puts the view's GUID at the step's place in the cycle. The view GUID and the controller's
 * content type together decide whether a view is rewritten, left alone or newly created. The
 * division editor is built on first use, on the page and not inside the element.
 */
#include "CycleElement.h"

#include "CycleElementController.h"
#include "ui_CycleElement.h"

#include <Bedrock/StringUtil.h>
#include <OvixGUIToolkit/core/File.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/PermissionManager.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/Page/OverlayFrame.h>
#include <playwindow/logical/DragProperties.h>

#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QStyle>

namespace WatchDeckPlugin {
namespace {

using OvixGUIToolkit::SplitTypeData;

// A drag with this property is refused on enter, so the element shows no hints for it.
constexpr char kCanvasDragFrom[] = "CanvasSwitchWidgetDragFrom";
constexpr char kStyleSheet[] = ":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss";
// The form's size, by which the drop hints scale.
constexpr double kFormWidth = 296;
// Hint heights scale by the picture area and widths by the form, so the two factors can differ.
constexpr double kPictureAreaHeight = 164;
constexpr int kHintPictureSize = 64;
constexpr int kHintTipHeight = 15;
constexpr int kHintTipFontSize = 9;
constexpr int kOverlayWidth = 660;

constexpr char kReplaceNormal[] =
    "QLabel{border-image:url(:/OvixZentor/MainView/Images/MainView/CycleReplace_nor.png);background: transparent;}";
constexpr char kReplaceHover[] =
    "QLabel{border-image:url(:/OvixZentor/MainView/Images/MainView/CycleReplace_hov.png);background: transparent;}";
constexpr char kAddNormal[] =
    "QLabel{border-image:url(:/OvixZentor/MainView/Images/MainView/CycleAdd_nor.png);background: transparent;}";
constexpr char kAddHover[] =
    "QLabel{border-image:url(:/OvixZentor/MainView/Images/MainView/CycleAdd_hov.png);background: transparent;}";
constexpr char kLeftDark[] = "QWidget#m_pWidLeft{background-color:rgba(0, 0, 0, 0.8);}";
constexpr char kLeftLit[] = "QWidget#m_pWidLeft{background-color:rgba(196, 196, 196, 0.2);}";
constexpr char kRightDark[] = "QWidget#m_pWidRight{background-color:rgba(0, 0, 0, 0.8);}";
constexpr char kRightLit[] = "QWidget#m_pWidRight{background-color:rgba(196, 196, 196, 0.2);}";
constexpr char kTipColour[] = "color: rgb(230, 230, 230);";
constexpr char kGuideTipBright[] = "color: rgba(230, 230, 230, 0.7);";
constexpr char kGuideTipDim[] = "color: rgba(230, 230, 230, 0.4);";

// A property that was never set reads as an empty string, so a missing GUID and an empty one are
// refused alike. Both the group and the camera are needed.
bool isCameraDrag(const QMimeData& data)
{
    return !data.property(DragProperty::kGroupGUID).toString().isEmpty()
           && !data.property(DragProperty::kCameraGUID).toString().isEmpty();
}

// Qt does not match style sheet rules again when only an object name changes; taking the style off
// and putting it on again forces that.
void repolish(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

CCyleElement::CCyleElement(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_CycleElement>())
{
    ui->setupUi(this);
    OvixGUIToolkit::DressCloseButton(ui->m_pCloseBtn);
    // The picture area covers part of the element, so both must accept drops and track the mouse.
    for (QWidget* target : {static_cast<QWidget*>(this), ui->m_pPicWid}) {
        target->setAcceptDrops(true);
        target->setMouseTracking(true);
        target->setFocusPolicy(Qt::StrongFocus);
    }

    // Made first, because the picker and the controller are both given it. It has no parent here,
    // so the destructor deletes it.
    m_pLayoutMgr = new OvixGUIToolkit::CWidgetLayoutMgr;
    m_pSelectCutNum = new OvixGUIToolkit::CSelectCutNum(m_pLayoutMgr, ui->m_pBtnCutMore);
    m_pSelectCutNum->setObjectName("m_pSelectCutNum");
    connect(m_pSelectCutNum, &OvixGUIToolkit::CSelectCutNum::SignalClickedBtn, this, &CCyleElement::onCutBtnClicked);
    m_pController = new CCycleElementController(this, ui->m_pShowWid, m_pLayoutMgr,
                                                OvixGUIToolkit::CSelectCutNum::GetSupportSplitType());
    connectParts();
    // The title takes the room of the bar whatever its text, so that a long name can be shortened to fit it.
    ui->m_pLabelName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->gridLayout_2->setColumnStretch(1, 1);
    ui->m_pLabelName->installEventFilter(this);
    SetMaxBtnState(true);
    setStyleSheet(OvixGUIToolkit::CFile::ReadAll(kStyleSheet));
}

CCyleElement::~CCyleElement()
{
    // The division editor and its frames live on the page, which outlasts the element.
    delete m_pOverlayFrame.data();
    // The editor and its frames may never have been made; deleting null does nothing.
    delete m_pShadeFrame.data();
    delete m_pCustomLayout.data();
    // The picker and the controller go before the layout manager that they were given.
    delete m_pSelectCutNum;
    delete m_pController;
    delete m_pLayoutMgr;
}

// Direct connections run in the order they are made, and several signals here have two receivers,
// so swapping lines can change behaviour.
void CCyleElement::connectParts()
{
    CCycleElementController* controller = m_pController;
    connect(ui->m_pBtnCutMore, &QToolButton::clicked, this, &CCyleElement::onCutMoreBtnClicked);
    connect(ui->m_pCloseBtn, &QToolButton::clicked, this, &CCyleElement::onCloseCycleElement);
    connect(ui->m_pMaxBtn, &QToolButton::clicked, this, &CCyleElement::onMaxWindow);

    connect(controller, &CCycleElementController::SignalDragEvent, this, &CCyleElement::onDragReceive);

    // The controller handles a drop before the connections further down hide the hints.
    connect(this, &CCyleElement::SignalDropEvent, controller, &CCycleElementController::onDragReceiveToCaputure);
    connect(this, &CCyleElement::SignalReplaceDropEvent, controller, &CCycleElementController::onDragReceiveToRepalce);

    connect(this, &CCyleElement::SignalDragEvent, this, &CCyleElement::onDragReceive);
    connect(this, &CCyleElement::SignalDropEvent, this, &CCyleElement::onDropReceive);
    connect(this, &CCyleElement::SignalReplaceDropEvent, this, &CCyleElement::onDropReceive);

    // The clearing is connected before the controller's slot, so it still sees the content type
    // from before the add.
    connect(this, &CCyleElement::SignalAddOper, this, &CCyleElement::OnClearViewGuid);
    connect(this, &CCyleElement::SignalAddOper, controller, &CCycleElementController::onAddOper);

    // Goes through the element and not straight to the controller, because the view GUID has to be
    // settled first.
    connect(this, &CCyleElement::SignalReplaceOper, this, &CCyleElement::onReplaceRequested);

    connect(controller, &CCycleElementController::SignalSaveCycleElement, this, &CCyleElement::onSaveCycleElement);
    connect(this, &CCyleElement::SignalDragLeave, this, &CCyleElement::onDropReceive);
    connect(this, &CCyleElement::SignalSaveCycleElement, this, &CCyleElement::onSaveCycleElement);

    connect(controller, &CCycleElementController::SignalChangeName, this, &CCyleElement::onChangeCycleElementName);
    connect(controller, &CCycleElementController::SignalReDisplay, this, &CCyleElement::onCycleCtrlReDisplay);
    connect(controller, &CCycleElementController::SignalSetViewGUID, this, &CCyleElement::SetViewGUID);
    connect(controller, &CCycleElementController::SignalClearViewGUID, this, &CCyleElement::OnClearViewGuid);

    connect(this, &CCyleElement::signalCurrentLayoutChanged, m_pSelectCutNum,
            &OvixGUIToolkit::CSelectCutNum::onSetCheckedBtn);
    connect(m_pSelectCutNum, &OvixGUIToolkit::CSelectCutNum::SignalClickedEditCustomBtn, this,
            &CCyleElement::OnEditCustomBtnClicked);
}

// A custom view brings its own GUID. For other nodes the GUID of an operator's view is dropped, so
// the next save creates a view, while the step's own GUID stays and its view is rewritten in
// place.
void CCyleElement::onReplaceRequested(const QModelIndex& index)
{
    if (ScreenModelKit::nodeTypeOf(index) == ScreenModelKit::NodeType::CustomViewNode)
        SetViewGUID(index.data(ScreenModelKit::ItemRole::ViewGUIDRole).toString().toStdString());
    else
        OnClearViewGuid();
    // Called last, so that the GUID is settled by the content type as it was before the
    // replacement.
    m_pController->onReplaceOper(index);
}

// The label is the only store of the number; GetIndex reads it back from the text.
void CCyleElement::SetIndex(int index)
{
    ui->m_pLabelIndex->setText(QString::number(index));
}

int CCyleElement::GetIndex() const
{
    // A cleared label gives 0, which storeInCycle turns into position -1 and so appends the view.
    return ui->m_pLabelIndex->text().toInt();
}

void CCyleElement::SetName(const QString& name)
{
    // Kept apart from the label, whose text may be shortened.
    m_name = name;
    showName();
}

QString CCyleElement::GetName() const
{
    return m_name;
}

void CCyleElement::showName()
{
    // The names of many cameras do not fit the title; the whole of it is in the tool tip.
    QLabel* label = ui->m_pLabelName;
    // Depends on the label's present width, so it has to run again whenever the label is resized;
    // eventFilter sees to that.
    label->setText(label->fontMetrics().elidedText(m_name, Qt::ElideRight, std::max(0, label->width())));
    label->setToolTip(m_name);
}

void CCyleElement::SetSplitType(SplitType type)
{
    m_pController->SetSplitType(type);
}

void CCyleElement::LoadView(const std::string& viewGuid)
{
    // Stored before the controller is touched, so that a save signalled during loading concerns
    // the new view and not the earlier one.
    m_viewGuid = viewGuid;
    m_pController->Reset();
    m_pController->LoadView(viewGuid);
}

// True gives the button its maximise look, false the look for leaving the full window.
void CCyleElement::SetMaxBtnState(bool showMaximise)
{
    // The object name is what the style sheet matches. The member keeps its name, so code goes on
    // using m_pMaxBtn in both states.
    ui->m_pMaxBtn->setObjectName(showMaximise ? "m_pMaxBtn" : "m_pMinBtn");
    ui->m_pMaxBtn->setToolTip(showMaximise ? tr("Ovix-Zentor_Client.ZoomTheWindow.button") : tr("ExitFullWindow"));
    repolish(ui->m_pMaxBtn);
    update();
}

void CCyleElement::SetCutMoreBtnVisible(bool visible)
{
    ui->m_pBtnCutMore->setVisible(visible);
}

void CCyleElement::SetBottomWidgetVisible(bool visible)
{
    ui->m_pBottomWid->setVisible(visible);
}

void CCyleElement::SetResourceModel(CMVResourceModel* model)
{
    m_pController->SetResourceModel(model);
}

void CCyleElement::SetGuidePicture()
{
    m_pController->SetGuidePicture();
}

void CCyleElement::ShowGuideTipLabel()
{
    m_pController->ShowGuideTipLabel();
}

void CCyleElement::HideGuideTipLabel()
{
    m_pController->HideGuideTipLabel();
}

// The bars above and below the pictures count as outside, though they belong to the element.
bool CCyleElement::overPictures(const QPoint& position) const
{
    return !ui->m_pTileWid->geometry().contains(position) && !ui->m_pBottomWid->geometry().contains(position)
           && rect().contains(position);
}

// Only a visible half counts. Before the hints are up the answer is None, and a camera dropped
// then neither replaces nor adds.
CCyleElement::Half CCyleElement::halfAt(const QPoint& position) const
{
    for (auto [half, widget] : {std::pair{Half::Left, m_pWidLeft}, std::pair{Half::Right, m_pWidRight}}) {
        // The halves are children of the picture area, so their place is mapped to the element's
        // coordinates, in which the position is given.
        if (widget && widget->isVisible() && QRect(widget->mapTo(this, QPoint()), widget->size()).contains(position))
            return half;
    }
    return Half::None;
}

// Accepts a view or a camera. Hints come up only for a camera over a step that is not an
// operator's view, since otherwise the drop replaces the whole content and there is no half to
// choose.
void CCyleElement::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !overPictures(event->pos()) || data->property(kCanvasDragFrom).isValid()) {
        event->ignore();
        return;
    }
    const bool view = data->property(DragProperty::kViewID).isValid();
    if (!view && !isCameraDrag(*data)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (!view && m_pController->m_nContentType != CCycleElementController::UserView) {
        followCursor(event->pos());
        // onDragReceive lays the hints out in their normal look; the next move event lights the
        // half under the cursor.
        emit SignalDragEvent();
    }
}

void CCyleElement::dragMoveEvent(QDragMoveEvent* event)
{
    if (!rect().contains(event->pos()))
        emit SignalDragLeave();
    // The source is null when the drag began in another program, so only drags from other widgets
    // of this one light a half.
    if (event->source() && event->source() != this) {
        followCursor(event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CCyleElement::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit SignalDragLeave();
    QWidget::dragLeaveEvent(event);
}

void CCyleElement::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !event->source() || event->source() == this)
        return;
    // If an operator's view is shown, its GUID is dropped before anything is replaced, so that a
    // dropped camera is saved as a new view and does not alter the operator's.
    OnClearViewGuid();
    if (data->property(kCanvasDragFrom).isValid())
        return;

    const QVariant viewId = data->property(DragProperty::kViewID);
    if (viewId.isValid()) {
        // Set before the signal goes out, because the controller works within the emission and a
        // save it asks for reads this GUID.
        m_viewGuid = viewId.toString().toStdString();
        emit SignalReplaceDropEvent(event);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }

    // An operator's view has no halves to choose from, so a drop anywhere on it replaces the
    // whole.
    if (m_pController->m_nContentType == CCycleElementController::UserView) {
        emit SignalReplaceDropEvent(event);
    } else {
        if (data->property(DragProperty::kCameraGUID).toString().isEmpty())
            return;
        // Left replaces and right adds, as the hints show. A drop outside both halves emits
        // nothing but is still accepted.
        const Half half = halfAt(event->pos());
        if (half == Half::Left)
            emit SignalReplaceDropEvent(event);
        else if (half == Half::Right)
            emit SignalDropEvent(event);
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CCyleElement::mouseReleaseEvent(QMouseEvent* event)
{
    emit SignalDragLeave();
    setHintLook(HintLook::Normal);
    QWidget::mouseReleaseEvent(event);
}

// SignalDragLeave hides the hints through onDropReceive; the look is reset so that no half stays
// lit for the next time.
void CCyleElement::leaveEvent(QEvent* event)
{
    emit SignalDragLeave();
    setHintLook(HintLook::Normal);
    QWidget::leaveEvent(event);
}

bool CCyleElement::eventFilter(QObject* watched, QEvent* event)
{
    // Only the title is shortened anew here; the event still goes on to the label.
    if (watched == ui->m_pLabelName && event->type() == QEvent::Resize)
        showName();
    return QWidget::eventFilter(watched, event);
}

void CCyleElement::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QLabel* tip : {m_pLabelLeftTip, m_pLabelRightTip}) {
        if (!tip)
            continue;
        QFont font = tip->font();
        // At a width of 592 this gives 9 * 592 / 296 = 18 pixels. A very narrow element would
        // round down to 0, which Qt does not take as a pixel size, hence the lower bound of 1.
        font.setPixelSize(std::max(1, static_cast<int>(kHintTipFontSize * width() / kFormWidth)));
        tip->setFont(font);
    }
    if (m_pShadeFrame)
        m_pShadeFrame->setGeometry(0, 0, m_screenRect.width(), m_screenRect.height());
    if (m_pCustomLayout && m_pOverlayFrame) {
        // QRect's right() is the last column inside, hence the + 1: for columns 0 to 1919 and a
        // width of 660, x is 1919 - 660 + 1 = 1260, and the frame ends at 1919.
        m_pOverlayFrame->setGeometry(m_screenRect.right() - m_pOverlayFrame->width() + 1, 0, m_pOverlayFrame->width(),
                                     m_screenRect.height());
    }
}

// The six hint widgets are made together on the first drag, so a null m_pWidLeft stands for all of
// them being absent. Their Qt parents own them.
void CCyleElement::createHints()
{
    if (m_pWidLeft)
        return;
    auto makeHalf = [this](const char* name) {
        auto* half = new QWidget(ui->m_pPicWid);
        half->setObjectName(name);
        // Makes the plain widget paint the background that its style sheet sets.
        half->setAttribute(Qt::WA_StyledBackground);
        half->setAcceptDrops(true);
        half->setMouseTracking(true);
        half->hide();
        return half;
    };
    m_pWidLeft = makeHalf("m_pWidLeft");
    m_pWidRight = makeHalf("m_pWidRight");
    auto makeLabel = [](QWidget* half, const char* name) {
        auto* label = new QLabel(half);
        label->setObjectName(name);
        label->setMouseTracking(true);
        label->hide();
        return label;
    };
    m_pLabelLeftPic = makeLabel(m_pWidLeft, "m_pLabelLeftPic");
    m_pLabelLeftTip = makeLabel(m_pWidLeft, "m_pLabelLeftTip");
    m_pLabelRightPic = makeLabel(m_pWidRight, "m_pLabelRightPic");
    m_pLabelRightTip = makeLabel(m_pWidRight, "m_pLabelRightTip");
    for (QLabel* tip : {m_pLabelLeftTip, m_pLabelRightTip}) {
        tip->setAlignment(Qt::AlignCenter);
        tip->setWordWrap(true);
    }
}

// Works out the layout afresh for each drag, because resizing the element changes only the font of
// the tips.
void CCyleElement::onDragReceive()
{
    if (m_pController->m_nContentType == CCycleElementController::UserView)
        return;
    createHints();

    const int elementWidth = width();
    const int showHeight = ui->m_pShowWid->height();
    const double sx = elementWidth / kFormWidth;
    const double sy = showHeight / kPictureAreaHeight;
    // Rounds down: a width of 301 gives two halves of 150, and the last column belongs to neither.
    const int halfWidth = elementWidth / 2;

    m_pWidLeft->setGeometry(0, 0, halfWidth, showHeight);
    m_pWidRight->setGeometry(halfWidth, 0, halfWidth, showHeight);

    // With an element 592 wide and pictures 328 high, both factors are 2: the hint picture is 128
    // by 128 at x (296 - 128) / 2 = 84 and y (328 - 128) * 0.4 = 80, and the tip is 128 by 30 at y
    // 80 + 128 + 4 = 212.
    const int pictureWidth = static_cast<int>(kHintPictureSize * sx);
    const int pictureHeight = static_cast<int>(kHintPictureSize * sy);
    const int pictureX = (halfWidth - pictureWidth) / 2;
    // Less than half of the spare height goes above the picture, which leaves room for the tip
    // below it.
    const int pictureY = static_cast<int>((showHeight - pictureHeight) * 0.4);
    const int tipWidth = static_cast<int>(kHintPictureSize * sx);
    const int tipHeight = static_cast<int>(kHintTipHeight * sy);
    const int tipX = (halfWidth - tipWidth) / 2;
    const int tipY = pictureY + pictureHeight + 4;
    for (QLabel* picture : {m_pLabelLeftPic, m_pLabelRightPic})
        picture->setGeometry(pictureX, pictureY, pictureWidth, pictureHeight);
    for (QLabel* tip : {m_pLabelLeftTip, m_pLabelRightTip})
        tip->setGeometry(tipX, tipY, tipWidth, tipHeight);
    m_pLabelLeftTip->setText(tr("Ovix-Zentor_Client.f5931b69b69c49bba61360915fbe6959.name"));
    m_pLabelRightTip->setText(tr("Ovix-Zentor_Client.633004cc57fa4feeb9cf667a3eef5df0.name"));

    setHintLook(HintLook::Normal);
    for (QLabel* picture : {m_pLabelLeftPic, m_pLabelRightPic}) {
        picture->show();
        picture->raise();
    }
    for (QLabel* tip : {m_pLabelLeftTip, m_pLabelRightTip}) {
        // Below the form's width the tips are left out and the pictures alone explain the halves.
        if (elementWidth < kFormWidth) {
            tip->hide();
            continue;
        }
        QFont font = tip->font();
        font.setPixelSize(std::max(1, static_cast<int>(kHintTipFontSize * elementWidth / kFormWidth)));
        tip->setFont(font);
        tip->show();
        tip->raise();
    }
    m_pWidRight->show();
    m_pWidRight->raise();
    m_pWidLeft->show();
    m_pWidLeft->raise();
}

// Hides the hints but keeps them for the next drag. They are null until the first one, so each is
// checked.
void CCyleElement::onDropReceive()
{
    for (QWidget* hint : {static_cast<QWidget*>(m_pWidLeft), static_cast<QWidget*>(m_pWidRight),
                          static_cast<QWidget*>(m_pLabelLeftPic), static_cast<QWidget*>(m_pLabelLeftTip),
                          static_cast<QWidget*>(m_pLabelRightPic), static_cast<QWidget*>(m_pLabelRightTip)}) {
        if (hint)
            hint->hide();
    }
}

// Has no effect until a drag has created the hints.
void CCyleElement::SetGuideStyle()
{
    setHintLook(HintLook::Guide);
}

void CCyleElement::setHintLook(HintLook look)
{
    if (!m_pWidLeft)
        return;
    // Guide lights the left half as Replace does, but also brightens the left tip and dims the
    // right one.
    const bool leftLit = look == HintLook::Replace || look == HintLook::Guide;
    const bool rightLit = look == HintLook::Add;
    m_pLabelLeftPic->setStyleSheet(leftLit ? kReplaceHover : kReplaceNormal);
    m_pLabelRightPic->setStyleSheet(rightLit ? kAddHover : kAddNormal);
    m_pWidLeft->setStyleSheet(leftLit ? kLeftLit : kLeftDark);
    m_pWidRight->setStyleSheet(rightLit ? kRightLit : kRightDark);
    m_pLabelLeftTip->setStyleSheet(look == HintLook::Guide ? kGuideTipBright : kTipColour);
    m_pLabelRightTip->setStyleSheet(look == HintLook::Guide ? kGuideTipDim : kTipColour);
    for (QWidget* hint : {static_cast<QWidget*>(m_pWidLeft), static_cast<QWidget*>(m_pWidRight),
                          static_cast<QWidget*>(m_pLabelLeftPic), static_cast<QWidget*>(m_pLabelRightPic),
                          static_cast<QWidget*>(m_pLabelLeftTip), static_cast<QWidget*>(m_pLabelRightTip)})
        repolish(hint);
}

// Off both halves the last look stays, so the light does not flicker out at the edges.
void CCyleElement::followCursor(const QPoint& position)
{
    if (!m_pWidLeft || !m_pWidLeft->isVisible())
        return;
    const Half half = halfAt(position);
    if (half == Half::Left)
        setHintLook(HintLook::Replace);
    else if (half == Half::Right)
        setHintLook(HintLook::Add);
}

QString CCyleElement::customLayoutFile() const
{
    // The file name is appended directly, so the component path has to end in a separator. The
    // path is converted because fromStdString expects UTF-8.
    return QString::fromStdString(Bedrock::LocalToUTF8(utilkitlib::CUserDataPath::Instance()->componentPath()))
           + "CustomWidgetLayout.xml";
}

void CCyleElement::ensureDivisionEditor()
{
    // The editor, the shade and the overlay are made together, so the editor stands for all three.
    if (m_pCustomLayout)
        return;
    // Without a page widget, the element's top-level window carries the editor.
    QWidget* page = m_pageWidget ? m_pageWidget.data() : window();
    m_pCustomLayout = new OvixGUIToolkit::CAddCustomLayoutWidget(customLayoutFile(), page);
    m_pCustomLayout->hide();
    connect(m_pCustomLayout, &OvixGUIToolkit::CAddCustomLayoutWidget::signalCancelBtnClicked, this,
            &CCyleElement::onHideShadeWindow);
    connect(m_pCustomLayout, &OvixGUIToolkit::CAddCustomLayoutWidget::SignalConfigChanged, this,
            qOverload<OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType, SplitType>(
                &CCyleElement::OnCustomLayoutConfigChanged));

    m_pShadeFrame = new OvixGUIToolkit::CShadeFrame(page);
    m_pShadeFrame->setGeometry(0, 0, m_screenRect.width(), m_screenRect.height());
    m_pShadeFrame->hide();

    m_pOverlayFrame = new COverlayFrame(page);
    m_pOverlayFrame->setFixedWidth(kOverlayWidth);
    m_pOverlayFrame->hide();
    // Hiding the overlay takes the shade away too, so it cannot stay behind over the page.
    connect(m_pOverlayFrame, &COverlayFrame::signalHide, m_pShadeFrame, &OvixGUIToolkit::CShadeFrame::hideShade);
}

void CCyleElement::onCutMoreBtnClicked()
{
    ensureDivisionEditor();
    // Filled from the file at every opening, so that divisions added or changed since the last
    // time appear.
    m_pSelectCutNum->UpdatetCustomLayoutBtns(customLayoutFile());
    m_pSelectCutNum->onSetCheckedBtn(m_pController->GetSplitType());
    m_pSelectCutNum->setFocusPolicy(Qt::StrongFocus);
    // The size is read just below, so it must first fit the buttons that were filled in.
    m_pSelectCutNum->adjustSize();
    const QWidget* button = ui->m_pBtnCutMore;
    const QSize size = m_pSelectCutNum->size();
    // Right edges aligned, the picker standing on the button: for a button 30 wide and a picker of
    // 200 by 100, its corner is at (-170, -100) from the button's.
    const QRect above(button->mapToGlobal({button->width() - size.width(), -size.height()}), size);
    m_pSelectCutNum->move(OvixGUIToolkit::GetAvailableGeometry(above, button).topLeft());
    m_pSelectCutNum->show();
}

void CCyleElement::onCloseCycleElement()
{
    // A maximised step keeps its pictures, number and name; the signal goes out either way.
    if (!m_bMaximized) {
        m_pController->ClearPictureWidgets();
        ui->m_pLabelIndex->clear();
        SetName(QString());
    }
    emit signalCloseCycleElement();
}

void CCyleElement::onCutBtnClicked(int iSplitType)
{
    m_pController->m_nSplitMode = CCycleElementController::FixedSplit;
    const auto type = static_cast<SplitType>(iSplitType);
    m_pController->SetSplitType(type);
    // A single camera in the first window leaves nothing to divide or close. If the camera sits in
    // another window, the picker stays available.
    const bool oneCameraInFirst = m_pController->GetCameraCount() == 1 && m_pController->GetFirstCameraIndex() == 0;
    if (type == SplitTypeData::Split1 && oneCameraInFirst) {
        ui->m_pBtnCutMore->hide();
        m_pController->SetPictureClosable(false);
    }
    // Sent last, so that the view is stored with the new division.
    emit SignalSaveCycleElement();
}

void CCyleElement::onMaxWindow()
{
    emit signalMaxCycleElement();
}

void CCyleElement::onSaveCycleElement()
{
    // A step that is hidden, itself or through a parent, is not saved.
    if (!isVisible())
        return;
    saveAsView();
    // The GUID is empty if no view could be created; the cycle then stays as it is.
    if (!m_viewGuid.empty())
        storeInCycle();
}

// Rewrites the step's own view in place, leaves an operator's view alone, or creates a view when
// the GUID finds none. Rewriting keeps the GUID, so the cycle's list need not change.
void CCyleElement::saveAsView()
{
    CViewManager& views = *CViewManager::Instance();
    if (const ViewRef view = views.GetViewByGUID(m_viewGuid)) {
        // An operator's own view is only shown here; the element must not rewrite it.
        if (m_pController->m_nContentType == CCycleElementController::UserView)
            return;
        ovixzentor::CustomSplitStruct split;
        m_pController->GetCustomSplit(split, m_pController->GetSplitType());
        view->ModifyLayout(static_cast<uint32_t>(m_pController->GetViewLayout()));
        view->ModifyCustomSplit(split);
        view->ModifyCameras(m_pController->GetWindowCameraGUIDs());
        return;
    }

    const auto layout = static_cast<uint32_t>(m_pController->GetViewLayout());
    const std::vector<std::string> cameras = m_pController->GetWindowCameraGUIDs();
    ViewRef created;
    // Only the custom layout needs its division described; for the others the layout number is
    // enough.
    if (layout == ovixzentor::kCustomViewLayout) {
        ovixzentor::CustomSplitStruct split;
        m_pController->GetCustomSplit(split, m_pController->GetSplitType());
        created = views.CreateCustomView(std::string(), layout, cameras, split, true, m_cycleGuid);
    } else {
        created = views.CreateView(std::string(), layout, cameras, true, m_cycleGuid);
    }
    m_viewGuid = created ? created->GetGUID() : std::string();
}

void CCyleElement::storeInCycle()
{
    CViewManager& views = *CViewManager::Instance();
    protocol::Viewgroup cycle;
    // A cycle that is gone gives an empty list, but one that cannot be read would lose its other views.
    if (!views.GetViewGroupByGUID(cycle, m_cycleGuid))
        return;

    protocol::ViewgroupModify request;
    // Name and time are carried over unchanged, as the request holds them along with the list.
    request.strName = cycle.name;
    request.cycleTime = cycle.cycleTime;
    std::vector<std::string> before;
    for (const protocol::ViewPa& entry : cycle.viewList)
        before.push_back(entry.guid);
    request.viewGuidList = before;
    // The shown number is 1-based: step 2 of A, B, C gives position 1 and replaces B, while 0 or 4
    // falls outside the list and appends.
    const int position = GetIndex() - 1;
    if (position >= 0 && position < static_cast<int>(before.size()))
        request.viewGuidList[static_cast<std::size_t>(position)] = m_viewGuid;
    else
        request.viewGuidList.push_back(m_viewGuid);
    // An unchanged list is not sent, as when the step's own view was only rewritten.
    if (request.viewGuidList != before)
        views.ModifyCustomCycle(request, m_cycleGuid);
}

// Besides the title, this sets which controls the step offers, so it has to run after the content
// has changed.
void CCyleElement::onChangeCycleElementName(const QString& strName, bool /*bCustom*/)
{
    CCycleElementController& controller = *m_pController;
    if (controller.m_nContentType == CCycleElementController::UserView) {
        SetName(strName);
        controller.SetPictureLocked(true);
        ui->m_pBtnCutMore->hide();
    } else {
        // Each window's camera gives its name followed by a blank, the last one too; a camera that the host no
        // longer has keeps its tile and gives the blank alone, so the step's name still counts its cameras.
        QString names;
        // Windows without a camera are skipped: Gate, an empty window and Yard give "Gate Yard ".
        for (const std::string& guid : controller.GetWindowCameraGUIDs()) {
            if (!guid.empty())
                names += QString::fromStdString(controller.GetCameraName(guid)) + " ";
        }
        SetName(names);
        controller.SetPictureLocked(false);
        ui->m_pBtnCutMore->show();
    }

    // Runs for both kinds of content and can hide the button that was just shown. One camera in a
    // division of four keeps the button, but its picture cannot be closed.
    const int cameras = controller.GetCameraCount();
    if (cameras < 2 && controller.GetSplitType() == SplitTypeData::Split1) {
        ui->m_pBtnCutMore->hide();
        controller.SetPictureClosable(false);
    } else {
        controller.SetPictureClosable(cameras > 1);
    }
}

void CCyleElement::onCycleCtrlReDisplay(SplitType enumSplitType)
{
    // The element's own division is kept under its own number already; a copy under a page's number would change
    // what that page shows after the next start.
    emit signalCurrentLayoutChanged(enumSplitType);
}

void CCyleElement::OnEditCustomBtnClicked(bool bAddMode)
{
    using namespace ScreenModelKit;
    // Checked first, so that an operator without the right does not even get the editor built.
    if (!CPermissionManager::Instance()->verityFunPermission(Right::EditCustomDivisions, this, Refusal::Shown))
        return;
    ensureDivisionEditor();
    using Editor = OvixGUIToolkit::CAddCustomLayoutWidget;
    m_pOverlayFrame->SetContentWidget(bAddMode ? tr("AddCustomWindowDivision") : tr("EditCustomWindowDivision"),
                                      m_pCustomLayout);
    // Only the height follows the screen area; x is kept as the frame has it.
    m_pOverlayFrame->setGeometry(m_pOverlayFrame->x(), 0, kOverlayWidth, m_screenRect.height());
    m_pOverlayFrame->onShowFrame();
    m_pCustomLayout->setWidgetMode(bAddMode ? Editor::AddMode : Editor::EditMode);
}

void CCyleElement::onHideShadeWindow()
{
    if (m_pOverlayFrame)
        m_pOverlayFrame->onHideFrame();
}

void CCyleElement::OnCustomLayoutConfigChanged(
    OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType enumChangedType, SplitType enumSplitType)
{
    m_pController->OnCustomLayoutConfigChanged(enumChangedType, enumSplitType, true);
}

// The message must point to at least two ints, the kind of change and then the division. They are
// read during the call and the pointer is not kept.
void CCyleElement::OnCustomLayoutConfigChanged(void* msg)
{
    if (!msg)
        return;
    const int* values = static_cast<const int*>(msg);
    OnCustomLayoutConfigChanged(static_cast<OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType>(values[0]),
                                static_cast<SplitType>(values[1]));
}

// Forgets the GUID only if it belongs to an operator's view. The step's own GUID stays, so that
// the next save rewrites that view and does not add another.
void CCyleElement::OnClearViewGuid()
{
    if (m_pController->m_nContentType == CCycleElementController::UserView)
        m_viewGuid.clear();
}

} // namespace WatchDeckPlugin
