// A fixture with the primary page open on a small site, and the operator's moves on it.
#pragma once

#include "../PluginTest.h"

#include <WatchDeckPlugin/Screens.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/ui/Cycle/CustomCycleTimeWnd.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Wait.h>

#include <QAbstractButton>
#include <QTest>

namespace test {

class PageTest : public PluginTest {
protected:
    using Page = WatchDeckPlugin::CMainViewMulit;
    using Split = OvixGUIToolkit::SplitTypeData;

    void SetUp() override
    {
        start();
        page = open(WatchDeckPlugin::kPrimaryScreen);
        ASSERT_NE(page, nullptr);
    }

    static Page* open(int screen)
    {
        int id = 0;
        if (screen == WatchDeckPlugin::kPrimaryScreen)
            GetMainViewWndId(0, &id);
        else
            GetAssistScreenWndId(&id, std::string(WatchDeckPlugin::kHostScreenNames[screen]));
        auto* opened = qobject_cast<Page*>(QWidget::find(static_cast<unsigned>(id)));
        if (opened)
            opened->show();
        return opened;
    }

    /// The cycle tab's control bar repeats the names of the toolbar's cycle buttons; the toolbar's are meant here.
    template <class Widget> Widget& child(const QString& name = {}) const
    {
        for (Widget* found : page->findChildren<Widget*>(name))
            if (!insideCycleBar(found))
                return *found;
        throw std::logic_error("The page has no " + name.toStdString());
    }

    static bool insideCycleBar(const QObject* widget)
    {
        for (const QObject* above = widget->parent(); above; above = above->parent())
            if (qobject_cast<const WatchDeckPlugin::CustomCycleTimeWnd*>(above))
                return true;
        return false;
    }

    void click(const QString& button) const { child<QAbstractButton>(button).click(); }
    CMVResourceView& tree() const { return child<CMVResourceView>("m_pResource"); }

    /// The first row of the tree whose text begins so.
    QModelIndex row(const QString& text) const
    {
        const QAbstractItemModel* model = tree().model();
        return model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchStartsWith | Qt::MatchRecursive)
            .value(0);
    }

    void doubleClick(const QString& text) const
    {
        emit tree().doubleClicked(row(text));
        settle();
    }

    WatchDeckPlugin::CMWController& area() const { return *page->GetMWController(); }
    CStreamPlayWindow* window(int position) const { return StreamPlayWindowOf(area().GetPlayWindows().at(position)); }
    int selected() const { return area().GetPlayWindowPosition(area().GetSelectedPlayWindow()); }

    /// The camera names of the first windows, with "" for an idle one.
    std::vector<std::string> shown(int count = 4) const
    {
        std::vector<std::string> names;
        for (const CStreamPlayWindow* playWindow : page->GetPlayWindowRange(0, count))
            names.push_back(playWindow->GetPreviewCamera() ? playWindow->GetPreviewCamera()->getName() : "");
        return names;
    }

    /// Stores a view of four windows; a null entry is an empty window.
    void addView(const QString& name, const WatchDeckPlugin::CameraList& cameras) const
    {
        ASSERT_TRUE(page->GetCurrentController()->AddView(Split::Split4, name, cameras, {}));
    }

    Page* page = nullptr;
};

} // namespace test
