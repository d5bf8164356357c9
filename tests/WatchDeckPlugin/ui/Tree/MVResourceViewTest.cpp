#include "ResourceTreeFixture.h"

#include <QDrag>
#include <QMimeData>
#include <QScrollBar>

using View = CMVResourceView;

namespace {

class ResourceTree : public test::ResourceTreeFixture {
protected:
    /// The properties that a drag of the row carries; empty when no drag starts.
    QVariantMap drag(const QString& text)
    {
        const QPoint start = tree.visualRect(row(text)).topLeft() + QPoint(30, 10);
        QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, start);
        for (const int distance : {2, 30}) {
            QMouseEvent move(QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(tree.viewport(), &move);
        }

        QVariantMap properties;
        if (const auto* started = tree.findChild<QDrag*>()) {
            EXPECT_FALSE(started->pixmap().isNull());
            for (const QByteArray& name : started->mimeData()->dynamicPropertyNames())
                properties[name] = started->mimeData()->property(name);
        }
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, start);
        test::settle();
        return properties;
    }
};

TEST_F(ResourceTree, RowButtonsAskForWhatTheModeNeeds)
{
    listen(&View::SignalMenuNewView, "new");
    listen(&View::SignalMenuEditViewName, "rename");
    listen(&View::SignalMenuDeleteView, "delete");
    listen(&View::signalStartLiveView, "play");
    listen(&View::signalReplaceElement, "replace");
    listen(&View::signalAddElement, "add");
    listen(&View::signalReplaceViewGroup, "replaceView");
    listen(&View::signalAddViewGroup, "addView");

    const QString guid = textOf(viewGuid);
    const struct {
        const char* row;
        Button button;
        QString onPage;
        QString inEditor;
    } cases[] = {
        {"CustomView", kFirst, "new ", "new "},
        {"CustomView", kSecond, "", ""},
        {"Night", kFirst, "menu", "replaceView Night"},
        {"Night", kSecond, "rename " + guid, "addView Night"},
        {"Night", kThird, "delete " + guid, "delete " + guid},
        {"Yard", kSecond, "play Yard", "play Yard"},
        {"Yard", kThird, "menu", "menu"},
        {"Shed", kThird, "", ""},
        {"Gate", kFirst, "play Gate", "replace Gate"},
        {"Gate", kSecond, "menu", "add Gate"},
        {"Gate", OvixGUIToolkit::ItemBodyRole, "", ""},
    };
    for (const bool editor : {false, true}) {
        tree.SetCycleEditMode(editor);
        for (const auto& each : cases) {
            heard.clear();
            emit tree.SignalClicked(row(each.row), each.button);
            EXPECT_EQ(heard.join(',') + (shownMenu() ? "menu" : ""), editor ? each.inEditor : each.onPage) << each.row;
            closeMenus();
        }
    }
}

TEST_F(ResourceTree, TheTimeMenuAsksForThePastSecondsOfItsView)
{
    QObject::connect(&tree, &View::SignalStartInstantPlayBack,
                     [&](const std::string& view, int seconds) { heard << textOf(view) << QString::number(seconds); });
    emit tree.SignalClicked(row("Night"), kFirst);
    EXPECT_EQ(outline(shownMenu()), "30s 1m 3m 5m 8m 10m");
    choose(shownMenu(), "8m");
    EXPECT_THAT(heard, testing::ElementsAre(textOf(viewGuid), "480"));
}

TEST_F(ResourceTree, DragsCarryTheirResource)
{
    QObject::connect(&tree, &View::signalHideShade, [&] { heard << "hide"; });
    const host::CCamera& gate = site.camera("Gate");
    const host::CCamera& dock = site.camera("Dock");
    QVariantMap group{{"GroupGUID", textOf(gate.getGroupGUID())}, {"CameraGUID", ""}};

    EXPECT_EQ(drag("CustomView"), QVariantMap());
    EXPECT_EQ(drag("Night"), (QVariantMap{{"ViewID", textOf(viewGuid)}}));
    EXPECT_EQ(drag("Yard"), group);
    EXPECT_EQ(drag("Gate"), (QVariantMap{{"GroupGUID", textOf(gate.getGroupGUID())},
                                         {"CameraGUID", textOf(gate.getGUID())},
                                         {"ElementGUID", textOf(gate.getElementGUID())},
                                         {"DeviceGUID", textOf(gate.getDeviceGUID())},
                                         {"ElementName", "Gate"}}));
    EXPECT_TRUE(heard.isEmpty());

    tree.SetCycleEditMode(true);
    group["CameraGUIDList"] = QStringList{textOf(gate.getElementGUID()), textOf(dock.getElementGUID())};
    group["DeviceGUID"] = textOf(dock.getDeviceGUID());
    group["AreaName"] = "Yard";
    EXPECT_EQ(drag("Yard"), group);
    EXPECT_EQ(heard, QStringList{"hide"});
}

TEST_F(ResourceTree, APressOnAHalfShownRowTakesThatRow)
{
    const QRect gate = tree.visualRect(row("Gate"));
    tree.resize(300, gate.center().y());
    test::settle();
    ASSERT_GT(tree.verticalScrollBar()->maximum(), 0);

    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, gate.topLeft() + QPoint(30, 2));
    EXPECT_EQ(textOf(tree.currentIndex()), "Gate");
}

TEST_F(ResourceTree, TheViewInUseHasAnIconOfItsOwn)
{
    const auto pictureOf = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    const auto file = [&](const QString& name) {
        return pictureOf(QIcon(":/OvixZentor/Tree/Images/Public/Control/Tree/" + name));
    };
    const auto shown = [&] { return pictureOf(row("Night").data(Qt::DecorationRole).value<QIcon>()); };

    tree.SetItemUsing(views.FindIndexByGUID(viewGuid), true);
    EXPECT_EQ(shown(), file("DefaultView1Using.svg"));
    tree.SetItemUsing(views.FindIndexByGUID(viewGuid), false);
    EXPECT_EQ(shown(), file("CustomView.svg"));

    EXPECT_EQ(pictureOf(View::GetViewIcon(102, 4, true)), file("DefaultView9Using.svg"));
    EXPECT_TRUE(View::GetViewIcon(102, 3, true).isNull());
}

} // namespace
