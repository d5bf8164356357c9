// The menus of an analysis-task window: one for its live view and one for its records. Each makes one action for
// each of its types, most of them with a tool button that the window's toolbar places, and reports the type of the
// action chosen. The window tells them when an action shows its second face.
#pragma once

#include "LiveViewActionTable.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPoint>

class QAction;
class QToolButton;

namespace OvixGUIToolkit {
class CAction;
class CMenu;
} // namespace OvixGUIToolkit

/// What both menus do. Actions, buttons and the menu are children of the parent widget.
class CTaskMenuMgrBase : public QObject {
    Q_OBJECT

public:
    /// Runs the menu at a place of the screen.
    void ShowPopupMenu(const QPoint& global);
    /// Switches the action between its first face and its second; nothing for a type that has no action.
    void SetActionState(int type, bool alternate);
    /// Null for a type that has no action, or no button.
    QAction* GetAction(int type) const;
    QToolButton* GetToolButton(int type) const;
    void HideToolButtons();
    /// Moves the window's own entry to the end of the menu, once.
    void AppendExtraAction(QAction* action);

    /// One action of the menu. Without a button picture it has no tool button.
    struct Row {
        int type;
        const char* key;
        const char* menuIcon;
        const char* buttonIcon;
        /// Null for an action of one face.
        const OvixPlayWindow::TwoStateLook* look;
    };

protected:
    explicit CTaskMenuMgrBase(QWidget* parent);

    /// Makes the row's action, and its button when it has one, and adds the action to the menu.
    OvixGUIToolkit::CAction* addAction(const Row& row);
    /// Files the action under the type, reports it when it is triggered and adds it to the menu given.
    void addEntry(int type, OvixGUIToolkit::CAction* action, QMenu& menu);
    virtual void report(int type) = 0;
    virtual const Row* rowOf(int type) const = 0;

    QWidget* const m_pParent;
    OvixGUIToolkit::CMenu* m_pMenu;
    QMap<int, OvixGUIToolkit::CAction*> m_mapAction;
    QMap<int, QToolButton*> m_mapToolButton;

private:
    void onActionTriggered();
};

enum class TaskLiveviewMenu : int {
    StopLiveView = 0,
    Screenshot = 1,
    Record = 2,
    Audio = 3,
    InstantPlayback = 4,
    InstantPlayback30s = 6,
    InstantPlayback1m = 7,
    InstantPlayback3m = 8,
    InstantPlayback5m = 9,
    InstantPlayback8m = 10,
    InstantPlayback10m = 11,
};

enum class TaskPlaybackMenu : int {
    Pause = 0,
    Stop = 1,
    SlowForward = 2,
    FastForward = 3,
    SingleFrame = 4,
    Screenshot = 5,
    Record = 6,
    Audio = 7,
    SwitchToLiveView = 8,
};

Q_DECLARE_METATYPE(TaskLiveviewMenu)
Q_DECLARE_METATYPE(TaskPlaybackMenu)

/// The menu of a task's live view; the instant-playback entry opens the durations of a playback of the task.
class TaskLiveviewMenuMgr : public CTaskMenuMgrBase {
    Q_OBJECT

public:
    using TaskMenu = TaskLiveviewMenu;

    /// Without instant playback the menu has neither the entry nor its durations.
    TaskLiveviewMenuMgr(QWidget* parent, bool withInstantPlayback);

    /// How far back a duration entry plays; 0 for the other types.
    static int SecondsBackOf(TaskMenu type);

signals:
    void signalActionTriggered(TaskLiveviewMenu enMenu);

private:
    void report(int type) override { emit signalActionTriggered(static_cast<TaskMenu>(type)); }
    const Row* rowOf(int type) const override;
    /// Runs the durations just below the entry's button.
    void onInstantBtnClicked();

    OvixGUIToolkit::CMenu* m_pInstantMenu = nullptr;
};

/// The menu of a task's records.
class TaskPlaybackMenuMgr : public CTaskMenuMgrBase {
    Q_OBJECT

public:
    using TaskMenu = TaskPlaybackMenu;

    explicit TaskPlaybackMenuMgr(QWidget* parent);

signals:
    void signalActionTriggered(TaskPlaybackMenu enMenu);

private:
    void report(int type) override { emit signalActionTriggered(static_cast<TaskMenu>(type)); }
    const Row* rowOf(int type) const override;
};
