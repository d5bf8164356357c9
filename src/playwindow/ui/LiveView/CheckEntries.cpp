#include "CheckEntries.h"

#include <OvixGUIToolkit/core/IconManager.h>
#include <OvixGUIToolkit/menus/Action.h>

#include <QActionGroup>

namespace OvixPlayWindow {

QAction* CCheckEntries::add(int number, const QString& text, QObject* parent)
{
    using namespace OvixGUIToolkit;
    if (!m_pGroup) {
        m_pGroup = new QActionGroup(parent);
        m_pGroup->setExclusive(m_choice == OnlyOne);
    }
    auto* entry =
        new CActionwithRightIcon(CIconManager::Instance()->GetIconCacheByType(IconCacheType::Checked), text, parent);
    entry->setCheckable(true);
    return m_entries[number] = m_pGroup->addAction(entry);
}

QList<QAction*> CCheckEntries::actions() const
{
    return m_pGroup ? m_pGroup->actions() : QList<QAction*>();
}

void CCheckEntries::setChecked(int number, bool checked)
{
    if (QAction* entry = find(number))
        entry->setChecked(checked);
}

void CCheckEntries::setVisible(int number, bool visible)
{
    if (QAction* entry = find(number))
        entry->setVisible(visible);
}

void CCheckEntries::setText(int number, const QString& text)
{
    if (QAction* entry = find(number))
        entry->setText(text);
}

QAction* CCheckEntries::find(int number) const
{
    const auto entry = m_entries.find(number);
    return entry == m_entries.end() ? nullptr : entry->second;
}

} // namespace OvixPlayWindow
