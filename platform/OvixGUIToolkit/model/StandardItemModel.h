// A standard item and its model that know the toolkit's icon role.
#pragma once

#include "ItemDataRole.h"

#include <QStandardItemModel>

namespace OvixGUIToolkit {

class CStandardItem : public QStandardItem {
public:
    using QStandardItem::QStandardItem;

    /// A disabled item is drawn grey, whatever colour it was given, but can still be clicked, so that the buttons
    /// of a row that is not in use still work.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;

private:
    bool m_enabled = true;
};

class CStandardItemModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);

public slots:
    /// Keeps the columns and their headers.
    void OnRemoveAllRows() { removeRows(0, rowCount()); }
};

} // namespace OvixGUIToolkit
