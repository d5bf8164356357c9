// A filter that tests a second role besides the usual one. Patterns must match the whole value.
#pragma once

#include <QRegExp>
#include <QSortFilterProxyModel>

namespace OvixGUIToolkit {

class CSecondarySortFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    /// Rows that have no value under the role pass, so groups stay when their elements are filtered.
    void SetSecondaryFilter(int role, const QRegExp& pattern);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_secondaryRole = Qt::DisplayRole;
    QRegExp m_secondaryPattern;
};

} // namespace OvixGUIToolkit
