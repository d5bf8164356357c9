/*
 * Shows the speech bubble of the guide, with its arrow, and moves through its four pages. The
 * buttons only change the index of the stacked widget and ask for a repaint. paintEvent then
 * compares that index with m_paintedPage and, when they differ, resets the sample element and sets
 * it up for the new page. The layer of red captions exists only while the Editing page is the one
 * painted, and it draws at fixed coordinates over the sample.
 */
#include "BubbleTip.h"

#include "CycleElement.h"
#include "ui_BubbleTip.h"

#include <OvixGUIToolkit/style/ColorManager.h>
#include <WatchDeckPlugin/logical/PluginContext.h>

#include <QPainter>
#include <QPainterPath>

namespace WatchDeckPlugin {
namespace {

enum Page : int { Introduction = 0, Adding = 1, Editing = 2, Playing = 3, LastPage = Playing };

// Clients whose side panel lies on the other side, so the arrows point the other way.
constexpr unsigned kMirroredClients[] = {13, 34};
// The body gives up this many pixels on the side with the arrow. A bubble of 289 by 152 with a
// side arrow has a body 279 wide.
constexpr int kArrowDepth = 10;
constexpr QSize kFirstPageSize(289, 152);

const QColor kCaptionColour(255, 81, 81);
constexpr char kCaptionRightStyle[] =
    "color: rgb(255, 81, 81);font-family: 'Microsoft YaHei';font-size: 12px;font-weight: bold;line-height: "
    "20px;letter-spacing: 0px;text-align: right;";
constexpr char kCaptionLeftStyle[] =
    "color: rgb(255, 81, 81);font-family: 'Microsoft YaHei';font-size: 12px;font-weight: bold;line-height: "
    "20px;letter-spacing: 0px;text-align: left;";
constexpr int kCaptionHeight = 20;
constexpr int kCaptionMaxWidth = 110;

// Asked again at each paint, and it affects only the two side arrows, since outline handles the
// downward one first.
bool isMirrored()
{
    const unsigned client = CPluginContext::Instance()->GetClientType();
    return std::find(std::begin(kMirroredClients), std::end(kMirroredClients), client) != std::end(kMirroredClients);
}

// Leaves a pen of width 2 behind, which the leader lines and ticks drawn next rely on. Each dot
// must therefore be drawn before its lines.
void drawDot(QPainter& painter, QPoint at)
{
    painter.setPen(QPen(kCaptionColour, 4));
    painter.drawPoint(at);
    painter.setPen(QPen(kCaptionColour, 2));
}

void drawTick(QPainter& painter, QPoint from, QPoint to)
{
    painter.drawLine(from, to);
}

} // namespace

CCyclePaintWidget::CCyclePaintWidget(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    // The layer is raised above the sample, so mouse events have to pass through it to the widgets
    // below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The number runs from 1 to 5. A label is made on the first call and reused by later paints, so
// text and style count only on that first call. The layer owns the labels as their parent.
QLabel* CCyclePaintWidget::caption(int number, const QString& text, const char* styleSheet)
{
    QLabel*& label = m_captions[number - 1];
    if (!label) {
        label = new QLabel(this);
        label->setFixedHeight(kCaptionHeight);
        label->setText(text);
        label->setStyleSheet(styleSheet);
    }
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    label->show();
    return label;
}

void CCyclePaintWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QLabel* first = caption(1, tr("Ovix-Zentor_Client.99c7fe331ffe4c31b9b53b4d5fc461c6.name"), kCaptionRightStyle);
    first->move(32, 105);
    first->setMaximumWidth(kCaptionMaxWidth);
    first->adjustSize();
    // The leader stops 2 pixels to the right of the text, so the label must have its final width
    // first. The cap of 110 keeps this end at 32 + 110 + 2 = 144 at most, left of the bend at x =
    // 149.
    const int r1 = first->x() + first->width() + 2;
    drawDot(painter, {162, 169});
    const QPoint leader1[] = {{162, 169}, {162, 133}, {149, 115}, {r1, 115}};
    painter.drawPolyline(leader1, 4);
    drawTick(painter, {r1, 113}, {r1, 117});

    QLabel* second = caption(2, tr("Ovix-Zentor_Client.99c7fe331ffe4c31b9b53b4d5fc461c6.name"), kCaptionLeftStyle);
    // The box covers y 105 to 125, so the tick at 126 lies just under the text.
    second->setGeometry(180, 105, 160, kCaptionHeight);
    second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    drawDot(painter, {312, 135});
    painter.drawLine(QPoint(312, 135), QPoint(312, 126));
    drawTick(painter, {310, 126}, {314, 126});

    QLabel* third = caption(3, tr("Ovix-Zentor_Client.ZoomTheWindow.button"), kCaptionLeftStyle);
    third->setGeometry(180, 389, 160, kCaptionHeight);
    third->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    drawDot(painter, {312, 357});
    painter.drawLine(QPoint(312, 357), QPoint(312, 387));
    drawTick(painter, {310, 387}, {314, 387});

    QLabel* fourth = caption(4, tr("Ovix-Zentor_Client.34ade8d92c2c49b8a96943fbb65f6de0.name"), kCaptionLeftStyle);
    fourth->move(170, 369);
    fourth->setMaximumWidth(kCaptionMaxWidth);
    fourth->setAlignment(Qt::AlignCenter);
    fourth->adjustSize();
    // At the full width of 110 this is 170 + 110 + 2 = 282, still left of the leader's vertical
    // line at x = 288.
    const int r4 = fourth->x() + fourth->width() + 2;
    drawDot(painter, {288, 357});
    const QPoint leader4[] = {{288, 357}, {288, 379}, {r4, 379}};
    painter.drawPolyline(leader4, 3);
    drawTick(painter, {r4, 377}, {r4, 381});

    QLabel* fifth = caption(5, tr("Index"), kCaptionLeftStyle);
    fifth->move(30, 369);
    drawDot(painter, {46, 357});
    painter.drawLine(QPoint(46, 357), QPoint(46, 372));
    drawTick(painter, {44, 372}, {48, 372});
}

CBubbleTip::CBubbleTip(QWidget* parent) : QFrame(parent, Qt::FramelessWindowHint), ui(std::make_unique<Ui_BubbleTip>())
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(Introduction);
    setAttribute(Qt::WA_TranslucentBackground);

    CCyleElement* sample = ui->m_pCycleElement;
    // Disabled, so the sample and its buttons do not react to the mouse.
    sample->setEnabled(false);
    sample->SetIndex(1);
    sample->SetName(tr("Resource"));
    sample->SetGuidePicture();

    for (QLabel* detail : {ui->m_pDetailLabel, ui->m_pDetailLabel_2, ui->m_pDetailLabel_3, ui->m_pDetailLabel_4})
        detail->setWordWrap(true);
    focusButtons();
    setFixedSize(kFirstPageSize);

    connect(ui->m_pNextBtn, &QPushButton::clicked, this, &CBubbleTip::onClickedNextBtn);
    connect(ui->m_pPreBtn, &QPushButton::clicked, this, &CBubbleTip::onClickedPreBtn);
    connect(ui->m_pSkipBtn, &QPushButton::clicked, this, &CBubbleTip::onCancelBtn);
    m_background = OvixGUIToolkit::CColorManager::getHeadBgColor();
}

CBubbleTip::~CBubbleTip() = default;

int CBubbleTip::GetCurrentStep() const
{
    return ui->stackedWidget->currentIndex();
}

void CBubbleTip::SetPictureVisible(bool visible)
{
    ui->m_pPicWid->setVisible(visible);
}

CCyleElement& CBubbleTip::SampleElement() const
{
    return *ui->m_pCycleElement;
}

QString CBubbleTip::NextButtonText() const
{
    return ui->m_pNextBtn->text();
}

void CBubbleTip::focusButtons()
{
    // Next is last, so that it keeps the keyboard focus.
    ui->m_pPreBtn->setFocus();
    ui->m_pSkipBtn->setFocus();
    ui->m_pNextBtn->setFocus();
}

// Finishing the last page sends the same signal as skipping, so a listener cannot tell the two
// apart. The index goes back to Introduction only after the signal, so a directly connected slot
// still reads page 3 from GetCurrentStep. Such a slot must not delete the bubble at once, because
// its widgets are used afterwards.
void CBubbleTip::onClickedNextBtn()
{
    const int page = ui->stackedWidget->currentIndex();
    if (page == LastPage) {
        hide();
        emit signalCancel();
        ui->stackedWidget->setCurrentIndex(Introduction);
    } else {
        ui->stackedWidget->setCurrentIndex(page + 1);
    }
    focusButtons();
    update();
}

void CBubbleTip::onClickedPreBtn()
{
    const int page = ui->stackedWidget->currentIndex();
    if (page == Introduction)
        return;
    ui->stackedWidget->setCurrentIndex(page - 1);
    focusButtons();
    update();
}

// Works from whichever page is open. The reset to Introduction makes the next showing start from
// the beginning.
void CBubbleTip::onCancelBtn()
{
    emit signalCancel();
    hide();
    ui->stackedWidget->setCurrentIndex(Introduction);
    focusButtons();
}

// Called from paintEvent after the sample and the button text have been reset, so it only adds
// what the page needs. That is why stepping back from the last page brings the "NextStep" text
// back without a branch here.
void CBubbleTip::setUpPage(int page)
{
    CCyleElement* sample = ui->m_pCycleElement;
    SetPictureVisible(page == Adding || page == Editing);
    ui->m_pPreBtn->setVisible(page != Introduction);
    if (page == Adding) {
        sample->SetBottomWidgetVisible(false);
        sample->SetSplitType(OvixGUIToolkit::SplitTypeData::Split1);
        sample->onDragReceive();
        sample->SetGuideStyle();
    } else if (page == Editing) {
        sample->ShowGuideTipLabel();
        sample->SetBottomWidgetVisible(true);
        sample->SetSplitType(OvixGUIToolkit::SplitTypeData::Split4);
    }
    if (page == LastPage)
        ui->m_pNextBtn->setText(tr("Completed"));
}

QPainterPath CBubbleTip::outline(bool swapped) const
{
    const int w = width();
    const int h = height();
    const int d = kArrowDepth;
    QPolygon shape;
    // The mirror flag flips the side: ArrowSide gives right when not swapped and left when
    // swapped, and ArrowOtherSide gives the reverse.
    const bool arrowRight = (m_step == ArrowSide) != swapped;
    // Each arrow has its base from 40 to 60 along the edge and its tip at 50, on the outer border
    // of the widget.
    if (m_step == ArrowDown)
        shape << QPoint(0, h - d) << QPoint(40, h - d) << QPoint(50, h) << QPoint(60, h - d) << QPoint(w, h - d)
              << QPoint(w, 0) << QPoint(0, 0);
    else if (arrowRight)
        shape << QPoint(0, 0) << QPoint(w - d, 0) << QPoint(w - d, 40) << QPoint(w, 50) << QPoint(w - d, 60)
              << QPoint(w - d, h) << QPoint(0, h);
    else
        shape << QPoint(d, 0) << QPoint(d, 40) << QPoint(0, 50) << QPoint(d, 60) << QPoint(d, h) << QPoint(w, h)
              << QPoint(w, 0);
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    return path;
}

void CBubbleTip::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const int page = ui->stackedWidget->currentIndex();
    // Setting up the sample repaints it, and with it the bubble, so it happens only when the page has changed.
    if (page != m_paintedPage) {
        // Starts at -1, so the first paint always does the setup. It is stored before the setup,
        // so that a repaint caused by the setup does not run it again.
        m_paintedPage = page;
        ui->m_pNextBtn->setText(tr("NextStep"));
        CCyleElement* sample = ui->m_pCycleElement;
        sample->onDropReceive();
        sample->HideGuideTipLabel();
        setUpPage(page);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_background);
    painter.setPen(QPen(QColor(97, 97, 97), 1));
    painter.drawPath(outline(isMirrored()));

    if (page == Editing) {
        if (!m_pPaintWidget)
            m_pPaintWidget = new CCyclePaintWidget(this);
        // Renewed at each paint so that the layer follows the bubble's size. With a height of 420
        // and a bottom bar of 40 it covers the upper 380 pixels.
        m_pPaintWidget->setGeometry(0, 0, width(), height() - ui->m_pBottomWid->height());
        m_pPaintWidget->show();
        m_pPaintWidget->raise();
    } else if (m_pPaintWidget) {
        m_pPaintWidget->hide();
        // Deletion waits for the event loop because a paint is in progress. The pointer is cleared
        // at once, so AnnotationLayer returns null and a return to the Editing page builds a new
        // layer.
        m_pPaintWidget->deleteLater();
        m_pPaintWidget = nullptr;
    }
}

} // namespace WatchDeckPlugin
