// A resource tree over the real models of a small site, and the operator's moves on its rows and menus.
#pragma once

#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/logical/Views/ViewManagerDelegate.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <QApplication>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTest>

#include <gmock/gmock.h>

namespace test {

// Members are built in declaration order before the constructor body runs, so reordering them
// breaks the set-up. The tree comes last and is therefore destroyed first, while the models it
// shows are still alive.
class ResourceTreeFixture : public testing::Test {
protected:
    using Button = OvixGUIToolkit::CItemDataRole;
    static constexpr Button kFirst = OvixGUIToolkit::ItemButton1IconRole;
    static constexpr Button kSecond = OvixGUIToolkit::ItemButton2IconRole;
    static constexpr Button kThird = OvixGUIToolkit::ItemButton3IconRole;

    ResourceTreeFixture()
    {
        WatchDeckPlugin::CPluginContext::Instance()->SetVideoSystemConfig(site.videoSystemConfig().get());
        filter.setSourceModel(&groups);
        resources.SetModels(&views, &filter);
        tree.setModel(&resources);
        tree.setDragDropMode(QAbstractItemView::DragOnly);
        tree.resize(300, 400);
        tree.show();
        tree.expandAll();
    }

    // A destructor body runs before the members go, so the shared context is reset while the site
    // whose configuration it was given still exists.
    ~ResourceTreeFixture() override { WatchDeckPlugin::CPluginContext::Instance()->Reset(); }

    QModelIndex row(const QString& text) const
    {
        const auto flags = Qt::MatchExactly | Qt::MatchRecursive;
        // The search starts at the first top-level row and goes down into all branches. It stops
        // at the first hit, so of two rows with the same text the upper one wins, and no hit gives
        // an invalid index.
        return resources.match(resources.index(0, 0), Qt::DisplayRole, text, 1, flags).value(0);
    }

    void click(const QString& text, Button button)
    {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.ButtonRect(row(text), button).center());
    }

    static QMenu* shownMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    static void closeMenus()
    {
        // Closing one popup can uncover another below it, such as the parent of a submenu, so this
        // repeats until no menu is active.
        while (QMenu* menu = shownMenu())
            menu->close();
        settle();
    }

    QMenu* openMenu(const QString& text)
    {
        closeMenus();
        click(text, row(text).parent().isValid() ? kSecond : kThird);
        return shownMenu();
    }

    /// "Entry Submenu(*Checked -Disabled)".
    static QString outline(const QMenu* menu)
    {
        // A null menu gives an empty string. An enabled "Play" whose submenu holds a checked
        // "Fast" and a disabled "Slow" gives "Play(*Fast -Slow)".
        QStringList entries;
        for (const QAction* entry : menu ? menu->actions() : QList<QAction*>()) {
            if (entry->isSeparator())
                continue;
            const QString marks = QString(entry->isChecked() ? "*" : "") + (entry->isEnabled() ? "" : "-");
            entries << marks + entry->text() + (entry->menu() ? '(' + outline(entry->menu()) + ')' : QString());
        }
        return entries.join(' ');
    }

    static void choose(const QMenu* menu, const QString& caption)
    {
        ASSERT_NE(menu, nullptr);
        // The search is recursive, so a caption inside a submenu that is a child of this menu is
        // found without opening it.
        const QList<QAction*> entries = menu->findChildren<QAction*>();
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const QAction* candidate) { return candidate->text() == caption; });
        ASSERT_NE(entry, entries.end()) << caption.toStdString();
        (*entry)->trigger();
    }

    /// From now on the signal adds a line to `heard`: the label, and the row's text or the GUID.
    template <class Argument> void listen(void (CMVResourceView::*signal)(const Argument&), const QString& label)
    {
        // The connection lasts as long as the tree, which is destroyed before `heard`, so no line
        // is added to a dead list.
        QObject::connect(&tree, signal, [this, label](const Argument& about) { heard << label + ' ' + textOf(about); });
    }

    static QString textOf(const QModelIndex& index) { return index.data().toString(); }
    static QString textOf(const std::string& guid) { return QString::fromStdString(guid); }

    std::string storeView()
    {
        WatchDeckPlugin::CViewManager::Instance()->Init();
        return manager.CreateView("Night", 1, {}, false, "");
    }

    Site site{{"Yard", {"Gate", "Dock"}}, {"Hall", {"Lobby"}}, {"Shed", {}}};
    WatchDeckPlugin::CViewManagerDelegate manager;
    // Initialised by a call that uses `manager`, so it has to stay below it, and above `views`,
    // whose model is then built over a store that already holds "Night".
    const std::string viewGuid = storeView();
    CMainViewGroupModel groups{site.groupManager(), nullptr, true, true};
    CMainViewModel views{&manager};
    QSortFilterProxyModel filter;
    CMVResourceModel resources;
    QStringList heard;
    CMVResourceView tree;
};

} // namespace test
