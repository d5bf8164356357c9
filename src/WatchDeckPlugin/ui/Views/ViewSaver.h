// Stores what a page's windows show as a view, and tells the operator how that went.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QModelIndex>
#include <QObject>

#include <optional>

class CMVResourceView;

namespace WatchDeckPlugin {

class CTreeRenamer;
class CViewModifiedMark;

class CViewSaver : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CMVResourceView* m_pResource;
    };

    CViewSaver(const PageContext& context, const Widgets& widgets, CViewModifiedMark& modifiedMark,
               CTreeRenamer& renamer);

    /// Overwrites the open custom view, which takes the name.
    bool SaveCurrentView(const QString& name);
    /// Both give the new view's row in the tree, or an invalid index.
    QModelIndex SaveAsNewView(const QString& name);
    QModelIndex AddNewCustomView();

    void OnSaveViewAsBtnClicked();

    enum class CycleAnswer { NoneRunning, Stopped, Refused };
    /// A view that a view cycle of any page may show is changed only after the operator has let those cycles stop.
    CycleAnswer StopViewCyclesFirst();

signals:
    void SignalAboutToOverwrite(const std::string& viewGuid);
    /// Whoever holds the pages sets the answer.
    void viewCyclingOfAllPagesAsked(bool* cycling);
    void viewCyclesOfAllPagesToStop();

private:
    struct Windows;

    /// Nothing, after telling the operator, while a window of the division plays an audio input: a view keeps
    /// only cameras, and would keep an empty window in its place.
    std::optional<Windows> collectWindows() const;
    bool SaveViewAs(const QString& name, const std::string& coverGuid);
    QModelIndex addView(const QString& name, const Windows& windows);
    bool modifyView(const QModelIndex& view, const Windows& windows);
    /// Tells the operator when a view other than `own` has the name.
    bool requireFreeName(const QString& name, const QModelIndex& own = {}) const;
    void reportFailure() const;

    const PageContext& m_context;
    const Widgets m_ui;
    CViewModifiedMark& m_modifiedMark;
    CTreeRenamer& m_renamer;
};

} // namespace WatchDeckPlugin
