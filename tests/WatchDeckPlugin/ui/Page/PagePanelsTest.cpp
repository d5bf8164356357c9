/*
 * Tries three small widgets on their own, without a site or cameras: a frame that slides in to the
 * page's right edge, a notice that vanishes by itself, and a tool box that holds the camera tree.
 */
#include <WatchDeckPlugin/ui/Page/FullScreenNotifyWidget.h>
#include <WatchDeckPlugin/ui/Page/MainViewToolBox.h>
#include <WatchDeckPlugin/ui/Page/OverlayFrame.h>

#include <support/Wait.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace WatchDeckPlugin;

TEST(OverlayFrame, SlidesInOnlyWithContentAndReportsEachCloseOnce)
{
    QWidget page;
    page.resize(900, 600);
    COverlayFrame frame(&page);
    frame.hide();
    page.show();
    const QSignalSpy closed(&frame, &COverlayFrame::signalHide);

    // Without content, showing does nothing, and hiding a hidden frame is not reported: the count
    // of 1 at the end covers this call too.
    frame.onShowFrame();
    frame.onHideFrame();
    EXPECT_FALSE(frame.isVisible());

    auto* first = new QWidget;
    auto* second = new QWidget;
    frame.SetContentWidget("First", first);
    frame.SetContentWidget("Second", second);
    // The same widget under a new title changes the title, while a null widget changes nothing, so
    // "Again" stays.
    frame.SetContentWidget("Again", second);
    frame.SetContentWidget("Nothing", nullptr);
    frame.onShowFrame();
    EXPECT_TRUE(test::waitUntil([&] { return frame.geometry().right() == page.rect().right(); }));
    EXPECT_EQ(frame.findChild<QLabel*>("m_pTitleLabel")->text(), "Again");
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());

    frame.findChild<QToolButton*>("m_pCloseBtn")->click();
    frame.onHideFrame();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST(FullScreenNotice, IsTranslucentAndGoesByItself)
{
    CFullScreenNotifyWidget notice;
    notice.show();
    // Black at alpha 100 of 255 lets what lies behind show through.
    EXPECT_EQ(notice.grab().toImage().pixelColor(0, 0), QColor(0, 0, 0, 100));
    EXPECT_TRUE(test::waitUntil([&] { return !notice.isVisible(); }));
}

TEST(MainViewToolBox, PutsASearchBoxAboveTheCameras)
{
    CMainViewToolBox box;
    // A null widget adds no item.
    box.AddCameraItem(nullptr);
    box.AddPTZControlItem(nullptr);
    EXPECT_EQ(box.count(), 0);

    auto* tree = new QTreeWidget;
    for (const char* name : {"Gate", "Dock"})
        new QTreeWidgetItem(tree, QStringList(name));
    box.AddCameraItem(tree);
    box.AddPTZControlItem(new QWidget);
    EXPECT_EQ(box.itemText(1), "PTZControl");

    // Typing "Do" makes Dock the tree's current item, as Gate does not match.
    QTest::keyClicks(box.widget(0)->findChild<QLineEdit*>(), "Do");
    EXPECT_TRUE(test::waitUntil([&] { return tree->currentIndex().data() == "Dock"; }));
}
