// A standard item and its model that know the toolkit's icon role.
#pragma once

#include "ItemDataRole.h"

#include <QStandardItemModel>

namespace OvixGUIToolkit {

class CStandardItem : public QStandardItem {
public:
    using QStandardItem::QStandardItem;

    /// A disabled item is drawn grey, whatever colour it was given, and answers false for EnabledStateRole, but can
    /// still be clicked: whoever hears the click decides whether its buttons do anything.
    void SetEnabled(bool enabled) { setData(enabled, EnabledStateRole); }
    bool IsEnabled() const;

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;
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
