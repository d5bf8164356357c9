#include "WidgetWithLocationBox.h"

#include <OvixGUIToolkit/views/LocationViewWidget.h>

#include <QBoxLayout>

namespace WatchDeckPlugin {
namespace {

// The box and the tree keep clear of the tool box's edges; the side widget stands close to the box.
constexpr QMargins kMargins{8, 3, 10, 3};
constexpr int kSideSpacing = 2;

} // namespace

CWidgetWithLocationBox::CWidgetWithLocationBox(QWidget* parent, QWidget* sideWidget)
    : QWidget(parent), m_pLocationBox(new OvixGUIToolkit::CLocationViewWidget(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    if (sideWidget) {
        auto* searchRow = new QHBoxLayout;
        searchRow->setSpacing(kSideSpacing);
        searchRow->addWidget(sideWidget);
        searchRow->addWidget(m_pLocationBox);
        column->addLayout(searchRow);
    } else {
        column->addWidget(m_pLocationBox);
    }
}

void CWidgetWithLocationBox::SetView(QWidget* tree)
{
    if (!tree)
        return;
    layout()->addWidget(tree);
    m_pLocationBox->SetView(qobject_cast<QAbstractItemView*>(tree));
}

} // namespace WatchDeckPlugin
