#include "NarrowToolbar.h"

#include <QEvent>
#include <QGridLayout>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>

#include <vector>

namespace WatchDeckPlugin {
namespace {

// The window manager's frame, which a window does not know before it is shown.
constexpr int kFrameAllowance = 48;

class CTreeRoom : public QObject {
public:
    CTreeRoom(QWidget& page, QWidget& tree, QWidget& panel, int least)
        : QObject(&page), m_page(page), m_tree(tree), m_panel(panel), m_least(least), m_own(tree.minimumHeight())
    {
        page.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    // Decided by the screen, not by the page's height, which grows with what the page asks for.
    void fit()
    {
        const QScreen* screen = m_page.screen();
        if (!screen)
            return;
        const int chrome = m_page.window()->height() - m_page.height() + kFrameAllowance;
        const int panel =
            m_panel.isVisibleTo(&m_page) ? 0 : std::max(m_panel.minimumHeight(), m_panel.minimumSizeHint().height());
        const int others = m_page.minimumSizeHint().height() - m_tree.minimumHeight() + panel;
        m_tree.setMinimumHeight(
            TreeMinimumHeight(screen->availableGeometry().height() - chrome, others, m_least, m_own));
    }

    QWidget& m_page;
    QWidget& m_tree;
    QWidget& m_panel;
    const int m_least;
    const int m_own;
};

} // namespace

int TreeMinimumHeight(int room, int others, int least, int own)
{
    return std::clamp(room - others, least, own);
}

void LetTreeMakeRoom(QWidget& page, QWidget& tree, QWidget& panel, int least)
{
    new CTreeRoom(page, tree, panel, least);
}

void LetToolbarNarrow(QGridLayout& bar, std::initializer_list<QWidget*> roomy, QStackedWidget& stack)
{
    // A stretched column is filled up to its widget's width before the gaps beside it get any room.
    for (QWidget* widget : roomy) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        bar.getItemPosition(bar.indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        bar.setColumnStretch(column, 1);
        widget->setMinimumWidth(0);
        QSizePolicy policy = widget->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        widget->setSizePolicy(policy);
    }

    std::vector<QSizePolicy::Policy> own;
    for (int i = 0; i < stack.count(); ++i)
        own.push_back(stack.widget(i)->sizePolicy().horizontalPolicy());
    const auto askOnlyForTheCurrent = [&stack, own] {
        for (int i = 0; i < stack.count() && i < int(own.size()); ++i) {
            QWidget* page = stack.widget(i);
            QSizePolicy policy = page->sizePolicy();
            policy.setHorizontalPolicy(i == stack.currentIndex() ? own[size_t(i)] : QSizePolicy::Ignored);
            page->setSizePolicy(policy);
        }
    };
    askOnlyForTheCurrent();
    QObject::connect(&stack, &QStackedWidget::currentChanged, &stack, askOnlyForTheCurrent);
}

} // namespace WatchDeckPlugin
