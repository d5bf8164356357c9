// The kit's widgets that forms are built from: menus that hold a form, the date-time picker and the fields.
#include <OvixGUIToolkit/menus/WidgetMenu.h>
#include <OvixGUIToolkit/widgets/CalendarTimeWidget.h>
#include <OvixGUIToolkit/widgets/FancyPasswordLineEdit.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>

#include <support/Printers.h>
#include <support/Wait.h>

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;

namespace {

TEST(WidgetMenu, IsAsLargeAsItsFormAndStaysOpenWhileTheFormIsUsed)
{
    CWidgetMenu menu;
    auto* layout = new QVBoxLayout(&menu);
    auto* field = new QLineEdit(&menu);
    field->setMinimumSize(300, 40);
    layout->addWidget(field);
    EXPECT_GE(menu.sizeHint().width(), 300);
    EXPECT_GE(menu.sizeHint().height(), 40);

    menu.popup({20, 20});
    ASSERT_TRUE(test::waitUntil([&] { return menu.isVisible(); }));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, {2, 2});
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "ab");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(field->text(), "ab");
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
}

TEST(CalendarTimeWidget, GivesBackTheMomentItWasSetToAndTellsOfItsConfirmation)
{
    CCalendarTimeWidget picker;
    QSignalSpy confirmed(&picker, &CCalendarTimeWidget::SignalClickedConfirmBtn);
    const QDateTime when(QDate(2024, 2, 29), QTime(7, 8, 9));
    picker.SetDateTime(when);
    QDateTime read;
    picker.GetDateTime(read);
    EXPECT_EQ(read, when);

    picker.findChild<QTimeEdit*>("m_pTimeEdit")->setTime(QTime(23, 0, 1));
    picker.findChild<QPushButton*>("m_pBtnConfirm")->click();
    picker.GetDateTime(read);
    EXPECT_EQ(read, QDateTime(when.date(), QTime(23, 0, 1)));
    EXPECT_EQ(confirmed.count(), 1);
}

TEST(CalendarTimeWidget, StartsAtThePresentSecond)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    CCalendarTimeWidget picker;
    QDateTime shown;
    picker.GetDateTime(shown);
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, QDateTime::currentDateTime());
    EXPECT_EQ(shown.time().msec(), 0);
}

TEST(RegExpValidator, TakesAStreamKeyOfLettersAndDigitsOnly)
{
    const CRegExpValidator validator(CRegExpValidator::Kind::StreamKey);
    const struct {
        QString text;
        QValidator::State state;
    } cases[] = {
        {"", QValidator::Acceptable},
        {"abc123XYZ", QValidator::Acceptable},
        {"0123456789abcdef", QValidator::Acceptable},
        {"0123456789abcdefg", QValidator::Invalid},
        {"key with space", QValidator::Invalid},
        {"k\xc3\xa9y", QValidator::Invalid},
        {"k;ey", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString text = c.text;
        int position = 0;
        EXPECT_EQ(validator.validate(text, position), c.state);
    }
    // The length-bound kind is unchanged.
    QString name = "Gate 1";
    int position = 0;
    EXPECT_EQ(CRegExpValidator(16).validate(name, position), QValidator::Acceptable);
}

TEST(FancyPasswordLineEdit, ShowsNoneOfItsTextAndGivesNoneAway)
{
    CFancyPasswordLineEdit field;
    field.setText("secret1");
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    EXPECT_NE(field.displayText(), "secret1");
    field.selectAll();
    field.copy();
    EXPECT_NE(QGuiApplication::clipboard()->text(), "secret1");
}

} // namespace
