/*
 * Lines up checkable buttons in a button group whose ids are the tab indexes. The group is
 * exclusive by default, so a switch emits signalButtonToggled for the tab left as well as for the
 * one chosen.
 */
#include "LikeTabBar.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace OvixGUIToolkit {

CLikeTabBar::CLikeTabBar(QWidget* parent) : QFrame(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 8);
    row->setSpacing(0);
    connect(&m_tabs, &QButtonGroup::idToggled, this, &CLikeTabBar::signalButtonToggled);
}

int CLikeTabBar::AddTab(const QString& text)
{
    auto* tab = new QPushButton(text, this);
    tab->setCheckable(true);
    // With their size hints ignored, the tabs share the row equally, however long their texts are.
    tab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // Ids count from 0: the third tab finds two buttons and gets 2.
    const int index = m_tabs.buttons().size();
    m_tabs.addButton(tab, index);
    layout()->addWidget(tab);
    return index;
}

void CLikeTabBar::SetTabVisible(int index, bool visible)
{
    if (QAbstractButton* tab = m_tabs.button(index))
        tab->setVisible(visible);
}

void CLikeTabBar::SetCurrentIndex(int index)
{
    if (QAbstractButton* tab = m_tabs.button(index))
        tab->setChecked(true);
}

} // namespace OvixGUIToolkit
