/*
 * Feeds hand-made drop events to a CPlayWindowDrag and checks which it takes, by the signals that
 * follow and by whether the event ends up accepted. The property on the mime data and the source
 * object decide the outcome together. No real drag runs: the source is passed as an argument, so a
 * case can name any object, or none.
 */
#include <playwindow/ui/WindowParts/PlayWindowDrag.h>

#include <QDropEvent>
#include <QFrame>
#include <QMimeData>

#include <gmock/gmock.h>

namespace {

TEST(PlayWindowDrag, TakesOtherWindowsListedSourcesAndViews)
{
    QFrame window;
    QFrame otherWindow;
    QObject tree;
    QObject stranger;
    CPlayWindowDrag drag(window);
    drag.SetWndIndex(5);
    drag.SetDragSourceList({&tree});

    std::string outcome;
    QObject::connect(&drag, &CPlayWindowDrag::SignalExchangePlayWindow,
                     [&](int from, int to) { outcome += std::to_string(from) + " to " + std::to_string(to); });
    QObject::connect(&drag, &CPlayWindowDrag::SignalDropEvent, [&] { outcome += "dropped"; });
    QObject::connect(&drag, &CPlayWindowDrag::SignalResourceDropped, [&] { outcome += ", selected"; });

    // An empty outcome stands for a refusal: no signal, and neither event accepted.
    const struct {
        const QObject* source;
        const char* property;
        std::string outcome;
    } cases[] = {
        {&otherWindow, "CStreamPlayWindowDragFrom", "3 to 5"},
        {&window, "CStreamPlayWindowDragFrom", ""},
        {&stranger, "CStreamPlayWindowDragFrom", ""},
        {&tree, "CameraGUID", "dropped, selected"},
        {&stranger, "CameraGUID", ""},
        {&stranger, "ViewID", "dropped"},
        {nullptr, "ViewID", ""},
    };
    for (const auto& test : cases) {
        QMimeData data;
        // Each case carries 3. For an exchange that is the index dragged from, so with the
        // window's own index 5 the outcome reads "3 to 5".
        data.setProperty(test.property, 3);
        QDropEvent enter({}, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Copied before OnDragEnter sees the first event, so that an enter that was accepted
        // cannot make the drop look accepted.
        QDropEvent drop = enter;
        outcome.clear();
        drag.OnDragEnter(enter, test.source);
        drag.OnDrop(drop, test.source);

        EXPECT_EQ(outcome, test.outcome) << test.property;
        EXPECT_EQ(enter.isAccepted(), !test.outcome.empty()) << test.property;
        EXPECT_EQ(drop.isAccepted(), !test.outcome.empty()) << test.property;
    }
}

TEST(PlayWindowDrag, ExchangesOnlyWithPeersThatPassItsTestAndUnderItsOwnProperty)
{
    QFrame window;
    QFrame sameGroup;
    QFrame otherGroup;
    CPlayWindowDrag drag(window);
    drag.SetWndIndex(2);
    drag.SetDragFromProperty("TaskDragFrom");
    drag.SetPeerTest([&](const QObject& peer) { return &peer != &otherGroup; });
    std::vector<std::pair<int, int>> exchanges;
    QObject::connect(&drag, &CPlayWindowDrag::SignalExchangePlayWindow,
                     [&](int from, int to) { exchanges.emplace_back(from, to); });

    for (const QObject* source : {&sameGroup, &otherGroup}) {
        QMimeData data;
        data.setProperty("TaskDragFrom", 7);
        QDropEvent drop({}, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // No enter comes first, so OnDrop has to apply the peer test by itself.
        drag.OnDrop(drop, source);
        EXPECT_EQ(drop.isAccepted(), source == &sameGroup);
    }
    // Both drops carry 7, so a single pair shows that the one from otherGroup raised no signal.
    EXPECT_THAT(exchanges, testing::ElementsAre(std::pair{7, 2}));
    EXPECT_TRUE(drag.IsDragSourceAccepted(&sameGroup));
    EXPECT_FALSE(drag.IsDragSourceAccepted(&otherGroup));
}

} // namespace
