#include "SplitBtnContainerView.h"

#include "SplitBtnContainerModel.h"
#include "ui_SplitBtnContainer.h"

#include <OvixGUIToolkit/layout/DivisionIcon.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <OvixGUIToolkit/menus/Menu.h>
#include <OvixGUIToolkit/widgets/DragableToolButton.h>

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

using namespace OvixGUIToolkit;

namespace WatchDeckPlugin {
namespace {

constexpr QSize kButtonSize(24, 24);
// The drawn division pictures have no margin of their own, so they stay a little inside the button.
constexpr QSize kIconSize(20, 20);
constexpr char kButtonStyle[] =
    "OvixGUIToolkit--CDragableToolButton{border-image: none;background: transparent;border:none;}";
constexpr QPoint kMenuOffset(24, 24);
constexpr int kPlaceAfterMarker = 2;

int draggedSplitType(const QDropEvent& event)
{
    return event.mimeData()->property("iSplitType").toInt();
}

} // namespace

CSplitBtnContainerView::CSplitBtnContainerView(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui_CSplitBtnContainer>()), m_pMenu(new CMenu(this))
{
    ui->setupUi(this);
    ui->m_pPosWidget->hide();
    setAcceptDrops(true);
    m_pMenu->addAction(tr("CancelTheResident"), this, &CSplitBtnContainerView::onRemoveBtn);
}

CSplitBtnContainerView::~CSplitBtnContainerView() = default;

void CSplitBtnContainerView::SetLayoutMgr(CWidgetLayoutMgr* layoutMgr)
{
    if (layoutMgr)
        m_pLayoutMgr = layoutMgr;
}

void CSplitBtnContainerView::UpdateBtns(const QVector<int>& splitTypes)
{
    clearBtns();
    for (const int type : splitTypes)
        addBtn(static_cast<SplitType>(type));
}

void CSplitBtnContainerView::onShowAcceptPos(bool bShow)
{
    ui->m_pPosWidget->setVisible(bShow && !isFull());
}

void CSplitBtnContainerView::onDeleteCustomLayout()
{
    if (!m_pLayoutMgr)
        return;

    QVector<SplitType> existing;
    m_pLayoutMgr->GetCustomLayoutType(existing);
    const auto stale = std::find_if(m_buttons.begin(), m_buttons.end(), [&](const auto& button) {
        return IsCustomSplitType(button.first) && !existing.contains(button.first);
    });
    if (stale != m_buttons.end())
        emit signalItemChanged(CSplitBtnContainerModel::Remove, stale->first);
}

bool CSplitBtnContainerView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_pCurrentBtn = watched;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            m_pMenu->popup(static_cast<QWidget*>(watched)->mapToGlobal(kMenuOffset));
    }
    return QWidget::eventFilter(watched, event);
}

void CSplitBtnContainerView::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedSplitType(*event) > SplitTypeData::NoSplit)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CSplitBtnContainerView::dropEvent(QDropEvent* event)
{
    const int type = draggedSplitType(*event);
    if (type < SplitTypeData::NoSplit || isFull())
        return;
    emit signalItemChanged(CSplitBtnContainerModel::Add, type);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CSplitBtnContainerView::showEvent(QShowEvent* event)
{
    onDeleteCustomLayout();
    QWidget::showEvent(event);
}

void CSplitBtnContainerView::addBtn(SplitType type)
{
    auto* button = new CDragableToolButton(this);
    button->setIcon(GetSplitTypeIcon(type));
    button->setIconSize(kIconSize);
    button->setFixedSize(kButtonSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(toolTipOf(type));
    button->setStyleSheet(kButtonStyle);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, type] { emit signalBtnClicked(type); });
    connect(button, &CDragableToolButton::signalDragout, this, &CSplitBtnContainerView::onRemoveBtn);

    m_buttons.emplace(type, button);
    ui->horizontalLayout->insertWidget(kPlaceAfterMarker, button);
}

void CSplitBtnContainerView::clearBtns()
{
    for (const auto& [type, button] : m_buttons) {
        ui->horizontalLayout->removeWidget(button);
        button->hide();
        button->deleteLater(); // its own mouse handler may be what has caused the rebuild
    }
    m_buttons.clear();
    m_pCurrentBtn = nullptr;
}

void CSplitBtnContainerView::onRemoveBtn()
{
    const auto current = std::find_if(m_buttons.begin(), m_buttons.end(),
                                      [this](const auto& button) { return button.second == m_pCurrentBtn; });
    if (current != m_buttons.end())
        emit signalItemChanged(CSplitBtnContainerModel::Remove, current->first);
}

QString CSplitBtnContainerView::toolTipOf(SplitType type) const
{
    if (!m_pLayoutMgr)
        return {};
    return IsCustomSplitType(type) ? m_pLayoutMgr->GetLayoutNameByType(type)
                                   : QString::number(m_pLayoutMgr->GetWndCountByType(type));
}

bool CSplitBtnContainerView::isFull() const
{
    return m_buttons.size() >= CSplitBtnContainerModel::kMaxItems;
}

} // namespace WatchDeckPlugin
