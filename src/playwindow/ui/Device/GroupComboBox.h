// A combo box whose drop-down is a tree of groups with their children (areas with their doors, for example). The
// operator picks a child; the combo then shows its text and keeps its place while the model changes.
#pragma once

#include <QComboBox>
#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QFrame;
class QTreeView;

class CGroupComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CGroupComboBox(QWidget* parent = nullptr);

    /// The model of groups (top-level rows) and their children; it stays its owner's.
    void SetLocationModel(QAbstractItemModel* model);
    void ResetSelection();
    /// Invalid while no child is selected.
    QModelIndex GetCurrentModelIndex() const;
    void HideTreePopup();
    /// Only a child counts.
    void SetCurrentModelIndex(const QModelIndex& index);

    void showPopup() override;
    void hidePopup() override;
    bool IsTreePopupShown() const;

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

protected slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void placePopup();
    void showOnly(const QString& text);
    void selectNothing();

    QPointer<QAbstractItemModel> m_model;
    QTreeView* m_pTreeView;
    QFrame* m_pPopup;
    int m_iGroupRow = -1;
    int m_iChildRow = -1;
};
