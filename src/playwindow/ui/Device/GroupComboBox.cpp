#include "GroupComboBox.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kPopupHeight = 300;

// The drop-down window around the tree. A plain popup frame closes as Qt closes any popup: on Escape, which the tree
// leaves to it, and on a press outside it.
class TreePopup : public QFrame {
public:
    TreePopup(QTreeView* tree, QComboBox* combo) : QFrame(combo, Qt::Popup), m_combo(combo)
    {
        setFrameShape(QFrame::NoFrame);
        // Where the platform hands on the press that closes a popup, it would arrive twice.
        setAttribute(Qt::WA_NoMouseReplay);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tree);
        setFocusProxy(tree);
    }

protected:
    // Under X11 Qt drops the press that closes a popup, so that "Cancel" or the close button would take a second
    // click. The press goes on to what it lies on in the combo's window, except the combo itself, which it would open
    // again.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->pos())) {
            QFrame::mousePressEvent(event);
            return;
        }
        close();
        QWidget* target = QApplication::widgetAt(event->globalPos());
        QWidget* dialog = m_combo->window();
        QWidget* modal = QApplication::activeModalWidget();
        if (!target || target->window() != dialog || (modal && modal != dialog) || target == m_combo
            || m_combo->isAncestorOf(target))
            return;
        QWindow* window = dialog->windowHandle();
        if (!window)
            return;
        QMouseEvent press(QEvent::MouseButtonPress, window->mapFromGlobal(event->globalPos()), event->globalPos(),
                          event->button(), event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(window, &press);
    }

private:
    QComboBox* m_combo;
};

} // namespace

CGroupComboBox::CGroupComboBox(QWidget* parent)
    : QComboBox(parent), m_pTreeView(new QTreeView), m_pPopup(new TreePopup(m_pTreeView, this))
{
    setEditable(false);
    m_pTreeView->header()->hide();
    m_pPopup->hide();
    connect(m_pTreeView, &QTreeView::pressed, this, &CGroupComboBox::OnPressed);
}

void CGroupComboBox::SetLocationModel(QAbstractItemModel* model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    m_pTreeView->setModel(model);
    ResetSelection();
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
    connect(model, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
}

void CGroupComboBox::ResetSelection()
{
    m_iGroupRow = -1;
    m_iChildRow = -1;
    clear();
}

QModelIndex CGroupComboBox::GetCurrentModelIndex() const
{
    if (!m_model || m_iGroupRow < 0 || m_iChildRow < 0)
        return {};
    return m_model->index(m_iChildRow, 0, m_model->index(m_iGroupRow, 0));
}

void CGroupComboBox::showPopup()
{
    placePopup();
    m_pPopup->show();
    m_pTreeView->setFocus(Qt::PopupFocusReason);
}

// Under the field, or above it where the screen has no room below, as a combo's own list opens.
void CGroupComboBox::placePopup()
{
    const QPoint top = mapToGlobal(QPoint(0, 0));
    QRect area(top + QPoint(0, height()), QSize(width(), kPopupHeight));
    const QScreen* screen = QGuiApplication::screenAt(top);
    if (!screen)
        screen = this->screen();
    const QRect room = screen->availableGeometry();
    if (area.bottom() > room.bottom() && top.y() - kPopupHeight >= room.top())
        area.moveBottom(top.y() - 1);
    area.moveLeft(std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())));
    m_pPopup->setGeometry(area);
}

void CGroupComboBox::hidePopup()
{
    m_pPopup->hide();
    QComboBox::hidePopup();
}

bool CGroupComboBox::IsTreePopupShown() const
{
    return m_pPopup->isVisible();
}

void CGroupComboBox::HideTreePopup()
{
    hidePopup();
}

void CGroupComboBox::showOnly(const QString& text)
{
    clear();
    addItem(text, QVariant());
}

void CGroupComboBox::OnPressed(const QModelIndex& index)
{
    if (!index.parent().isValid()) {
        emit SignalPressed(index);
        return;
    }
    hidePopup();
    const QString text = index.data().toString();
    if (currentText() != text)
        showOnly(text);
    if (index.parent().row() == m_iGroupRow && index.row() == m_iChildRow)
        return;
    m_iGroupRow = index.parent().row();
    m_iChildRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentModelIndex(const QModelIndex& index)
{
    if (!index.isValid() || !index.parent().isValid())
        return;
    if (index.parent().row() == m_iGroupRow && index.row() == m_iChildRow)
        return;
    m_iGroupRow = index.parent().row();
    m_iChildRow = index.row();
    showOnly(index.data().toString());
    m_pTreeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft != GetCurrentModelIndex() || !topLeft.isValid())
        return;
    const QString text = topLeft.data().toString();
    if (text != currentText())
        setItemText(0, text);
}

void CGroupComboBox::selectNothing()
{
    clear();
    emit SignalCurrentIndexChanged(QModelIndex());
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    if (parent.isValid()) {
        const int group = parent.row();
        if (m_iGroupRow >= 0 && group != m_iGroupRow)
            return;
        if (m_iGroupRow < 0 || m_iChildRow < 0) {
            m_iChildRow = first;
            m_iGroupRow = group;
            const QModelIndex child = m_model->index(first, 0, parent);
            showOnly(child.data().toString());
            emit SignalCurrentIndexChanged(child);
        } else if (first <= m_iChildRow) {
            m_iChildRow += count;
        }
        m_iGroupRow = group;
        return;
    }
    if (m_iGroupRow < 0)
        m_iGroupRow = first;
    else if (first <= m_iGroupRow)
        m_iGroupRow += count;
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    if (parent.isValid()) {
        if (parent.row() != m_iGroupRow || first > m_iChildRow)
            return;
        if (last < m_iChildRow) {
            m_iChildRow -= count;
            return;
        }
        const int group = m_iGroupRow;
        m_iGroupRow = -1;
        m_iChildRow = -1;
        const int remaining = m_model->rowCount(parent);
        if (remaining > 0) {
            SetCurrentModelIndex(m_model->index(std::min(remaining - 1, first), 0, m_model->index(group, 0)));
            return;
        }
        selectNothing();
        return;
    }
    if (first > m_iGroupRow)
        return;
    if (last < m_iGroupRow) {
        m_iGroupRow -= count;
        return;
    }
    m_iChildRow = -1;
    const int groups = m_model->rowCount();
    m_iGroupRow = std::min(groups - 1, first);
    clear();
    const QModelIndex group = m_iGroupRow >= 0 ? m_model->index(m_iGroupRow, 0) : QModelIndex();
    if (group.isValid() && m_model->rowCount(group) > 0) {
        const int keep = m_iGroupRow;
        m_iGroupRow = -1;
        SetCurrentModelIndex(m_model->index(0, 0, group));
        if (m_iGroupRow < 0)
            m_iGroupRow = keep;
        return;
    }
    emit SignalCurrentIndexChanged(QModelIndex());
}
