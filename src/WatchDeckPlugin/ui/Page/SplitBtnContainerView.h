// One page's strip of resident division buttons: divisions are dropped onto it and dragged off it.
#pragma once

#include <OvixGUIToolkit/layout/SplitType.h>

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class QMenu;
class Ui_CSplitBtnContainer;

namespace OvixGUIToolkit {
class CWidgetLayoutMgr;
}

namespace WatchDeckPlugin {

class CSplitBtnContainerView : public QWidget {
    Q_OBJECT

public:
    explicit CSplitBtnContainerView(QWidget* parent = nullptr);
    ~CSplitBtnContainerView() override;

    /// Without one the buttons have no tool tips, and those of deleted divisions stay. Null changes nothing.
    void SetLayoutMgr(OvixGUIToolkit::CWidgetLayoutMgr* layoutMgr);
    /// Takes the oldest first and shows it rightmost.
    void UpdateBtns(const QVector<int>& splitTypes);

signals:
    /// The mode is a CSplitBtnContainerModel::Change.
    void signalItemChanged(int iMode, int iSplitType);
    void signalBtnClicked(int iSplitType);

public slots:
    /// Marks the place where a dragged division may be dropped.
    void onShowAcceptPos(bool bShow);
    /// Gives up the first custom division that no longer exists.
    void onDeleteCustomLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;

    void addBtn(SplitType type);
    void clearBtns();
    void onRemoveBtn();
    QString toolTipOf(SplitType type) const;
    bool isFull() const;

    const std::unique_ptr<Ui_CSplitBtnContainer> ui;
    std::multimap<SplitType, QWidget*> m_buttons; // a stored set may name a division twice
    QMenu* const m_pMenu;
    const QObject* m_pCurrentBtn = nullptr; // the one pressed last
    QPointer<OvixGUIToolkit::CWidgetLayoutMgr> m_pLayoutMgr;
};

} // namespace WatchDeckPlugin
