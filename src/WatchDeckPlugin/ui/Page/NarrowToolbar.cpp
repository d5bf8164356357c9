#include "NarrowToolbar.h"

#include <QGridLayout>
#include <QStackedWidget>

#include <vector>

namespace WatchDeckPlugin {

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
