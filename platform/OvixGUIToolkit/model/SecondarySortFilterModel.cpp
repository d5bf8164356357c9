/*
 * Filters rows by two whole-value patterns, both read from column 0 whatever the proxy's key
 * column is; an empty pattern tests nothing, and a row must pass both.
 */
#include "SecondarySortFilterModel.h"

namespace OvixGUIToolkit {

void CSecondarySortFilterModel::SetSecondaryFilter(int role, const QRegExp& pattern)
{
    m_secondaryRole = role;
    m_secondaryPattern = pattern;
    // The base class does not see these members change, so the rows must be tested again here.
    invalidateFilter();
}

bool CSecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QRegExp pattern = filterRegExp();
    if (!pattern.isEmpty() && !pattern.exactMatch(row.data(filterRole()).toString()))
        return false;
    if (m_secondaryPattern.isEmpty())
        return true;
    const QVariant value = row.data(m_secondaryRole);
    return !value.isValid() || m_secondaryPattern.exactMatch(value.toString());
}

} // namespace OvixGUIToolkit
