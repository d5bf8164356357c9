#include <app/InputLock.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(InputLock, HoldsOnlyInFullScreenAndUntilTheShortcutIsPressedAgain)
{
    const host::CInputLock lock;
    QWidget window;
    QPushButton button(&window);
    const auto pressShortcut = [&] { QTest::keyClick(&button, Qt::Key_L, Qt::ControlModifier); };
    const auto clicksThatArrive = [&] {
        const QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        return clicked.count();
    };

    window.show();
    pressShortcut();
    EXPECT_EQ(clicksThatArrive(), 2);

    window.showFullScreen();
    pressShortcut();
    EXPECT_EQ(clicksThatArrive(), 0);
    EXPECT_NE(window.findChild<QLabel*>(), nullptr) << "the operator is told the way out";
    pressShortcut();
    EXPECT_EQ(clicksThatArrive(), 2);

    pressShortcut();
    window.showNormal();
    window.showFullScreen();
    EXPECT_EQ(clicksThatArrive(), 2);
}
