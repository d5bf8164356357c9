// What the operator does with views on a page: open, add, rename, save and delete them.
#pragma once

#include "TreeRenamer.h"
#include "ViewEditBaseFrame.h"
#include "ViewSaveDlg.h"
#include "ViewSaver.h"

#include <QObject>

class CMVResourceView;
class QToolButton;

namespace WatchDeckPlugin {

class CViewActions : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CMVResourceView* m_pResource;
        CViewEditBaseFrame* m_pViewEditFullLabel;
        QToolButton* m_pBtnViewSave;
        QToolButton* m_pBtnViewSaveAs;
        QToolButton* m_pBtnCutMore;
    };

    CViewActions(const PageContext& context, const Widgets& widgets, CViewModifiedMark& modifiedMark);

    /// Takes a row of the resource tree. Unless changes are to be dropped, it first offers to save them.
    bool OpenViewItem(const QModelIndex& row, bool dropChanges);
    /// Opens custom views only.
    void OnViewClicked(const QModelIndex& row);
    /// Opens the view and plays each of its cameras in its window from that many seconds back.
    void OnStartInstantPlayback(const std::string& idView, int iRelayTime);
    /// Keeps the save balloon above the save button.
    void PlaceViewSaveDialog();

signals:
    /// The view is about to change or go: every page that shows it, but for the one named, has to close it.
    void SignalResetViewInOtherMainViews(const std::string& viewGuid, int exceptMainViewIndex);
    /// Whoever holds the pages sets the answer.
    void viewCyclingOfAllPagesAsked(bool* cycling);
    void viewCyclesOfAllPagesToStop();

private:
    void OnSaveViewBtnClicked();
    void onSaveViewBtnClicked(CViewSaveDlg::ViewSaveMode mode, const QString& name);
    void OnViewMenuAddView();
    void OnViewMenuEditViewName(const std::string& viewGuid);
    void OnViewMenuDeleteView(const std::string& viewGuid);
    void OnUpdateCurrentView(const QModelIndex& previous, const QModelIndex& current);
    void onSignalViewNumReachMax();

    void UpdateViewEditState(const QModelIndex& current);
    CViewEditBaseFrame::Cycling cyclingFor(CViewEditBaseFrame::Selection selection) const;
    bool settleChanges(bool drop);
    bool confirm(const QString& question) const;
    /// Tells the operator when there is none.
    QModelIndex requireCustomView(const std::string& viewGuid) const;

    const PageContext& m_context;
    const Widgets m_ui;
    CViewModifiedMark& m_modifiedMark;
    CTreeRenamer m_renamer;
    CViewSaver m_saver;
    CViewSaveDlg* m_pViewSaveDlg = nullptr; // a child of the page, made on first use
    QString m_unsavedViewName;              // of the last save that was refused
};

} // namespace WatchDeckPlugin
