/*
 * Checks IsSidewaysTurn against wheel events that differ only in their angle.
 */
#include <playwindow/ui/WindowParts/WheelTurn.h>

#include <QString>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace {

TEST(WheelTurn, ATurnIsSidewaysWhenItGoesMoreAcrossThanUpOrDown)
{
    // Only the sizes count, not the signs: 90 across beats 60 down, so that turn is sideways. A
    // tie such as 60 and 60 is not.
    const struct {
        QPoint angle;
        bool sideways;
    } turns[] = {
        {{0, 120}, false}, {{0, -120}, false}, {{120, 0}, true},  {{-120, 0}, true},
        {{90, -60}, true}, {{-60, 90}, false}, {{60, 60}, false}, {{-60, 60}, false},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(QString("%1,%2").arg(turn.angle.x()).arg(turn.angle.y()).toStdString());
        const QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, turn.angle, Qt::NoButton, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
        EXPECT_EQ(IsSidewaysTurn(wheel), turn.sideways);
    }
}

} // namespace
