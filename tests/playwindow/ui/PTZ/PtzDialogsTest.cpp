/*
 * Checks the park time dialog, the preset name rules and the preset dialog by typing into their
 * fields and pressing their confirm buttons. The dialogs refuse bad input with a tooltip and stay
 * open. CPresetNames judges a name against the others and converts it to and from the fixed-size
 * record field, where the limit is counted in bytes and not in characters.
 */
#include <playwindow/ui/PTZ/ParkConfigDialog.h>
#include <playwindow/ui/PTZ/PresetDialog.h>
#include <playwindow/ui/PTZ/PresetNames.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gmock/gmock.h>

using namespace OvixPlayWindow;

namespace {

// Finds the field by its object name, so renaming the widget breaks these tests.
QLineEdit& timeField(CLightHouseConfig& dialog)
{
    return *dialog.findChild<QLineEdit*>("m_pLineEditTime");
}

TEST(ParkConfigDialog, TakesOnlyWholeSecondsFrom5To720)
{
    CLightHouseConfig dialog;
    QLineEdit& field = timeField(dialog);
    EXPECT_EQ(field.text(), "5");
    EXPECT_EQ(dialog.GetParkTime(), 5);
    EXPECT_EQ(field.toolTip(), "Range5To720");

    struct Case {
        const char* typed;
        const char* kept;
    };
    // The field judges each key as it comes. In "721" the 1 would make 721, over the limit, so 72
    // stays; in "7201" the fourth digit is refused. A leading 0, a minus sign and a letter are
    // dropped and the typing goes on.
    const Case cases[] = {
        {"720", "720"}, {"7201", "720"}, {"721", "72"}, {"099", "99"}, {"-5", "5"}, {"5a", "5"}, {"999", "99"},
    };
    for (const Case& c : cases) {
        field.clear();
        QTest::keyClicks(&field, c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed;
    }
}

TEST(ParkConfigDialog, StaysOpenForAnEmptyFieldAndForATimeBelowTheRange)
{
    struct Case {
        const char* text;
        const char* tip;
    };
    // A single 1 or 4 has to be accepted while typing, since it may begin 10 or 40. The lower
    // limit is therefore checked on confirming.
    const Case cases[] = {{"", "CannotBeEmpty"}, {"4", "Range5To720"}, {"1", "Range5To720"}};
    for (const Case& c : cases) {
        CLightHouseConfig dialog;
        dialog.show();
        timeField(dialog).setText(c.text);
        dialog.GetConfirmBtn()->click();
        EXPECT_TRUE(dialog.isVisible()) << c.text;
        EXPECT_EQ(dialog.result(), 0) << c.text;
        EXPECT_EQ(QToolTip::text(), c.tip) << c.text;
        // Two cases expect the same tip, so the old one is hidden before the next dialog is tried.
        QToolTip::hideText();
    }

    CLightHouseConfig dialog;
    dialog.show();
    timeField(dialog).setText("30");
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetParkTime(), 30);
}

TEST(PresetNames, RefuseWhatACameraCannotKeep)
{
    const QStringList others = {"Gate", "Preset 2"};
    struct Case {
        QString name;
        QString problem;
    };
    // Names are trimmed before they are judged: blanks alone count as empty, and " Gate" collides
    // with "Gate". The longest accepted name has 64 characters.
    const Case cases[] = {
        {"Door", ""},
        {"  Door  ", ""},
        {"   ", "NameCanNotBeEmpty"},
        {"", "NameCanNotBeEmpty"},
        {"a/b", "InvalidPresetPointNameTheInputCannotContainAnyOfTheFollowingCharacters / \\ : * ? \" < > |"},
        {"a|b", "InvalidPresetPointNameTheInputCannotContainAnyOfTheFollowingCharacters / \\ : * ? \" < > |"},
        {QString(64, 'x'), ""},
        {QString(65, 'x'), "InvalidPresetPointNameNoMoreThan64CharactersCanBeInput"},
        {" Gate", "PresetNameAlreadyExists"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPresetNames::NameProblem(c.name, others), c.problem) << c.name.toStdString();
}

TEST(PresetNames, ACutForTheRecordNeverSplitsACharacter)
{
    // 31 bytes of ASCII and a character of two bytes: the character does not fit, and goes whole.
    const QString name = QString(31, 'a') + QChar(0x00e9);
    EXPECT_EQ(CPresetNames::ToRecord(name), std::string(31, 'a'));
    // Characters of three bytes: ten fill 30 bytes, the eleventh would need 33.
    const QString wide(11, QChar(0x6c34));
    const std::string cut = CPresetNames::ToRecord(wide);
    EXPECT_EQ(cut.size(), 30u);
    EXPECT_EQ(QString::fromUtf8(cut.c_str()), QString(10, QChar(0x6c34)));
    EXPECT_EQ(CPresetNames::ToRecord("Gate"), "Gate");
}

TEST(PresetNames, AFullRecordFieldIsReadWithoutAZero)
{
    // The whole array is filled with 'z', including the four bytes behind the field. A read that
    // ran past the field would return 36 characters instead of 32.
    char field[CPresetNames::kRecordNameBytes + 4] = {};
    std::fill(field, field + sizeof field, 'z');
    EXPECT_EQ(CPresetNames::FromRecord(field), QString(32, 'z'));
    // A zero inside the field ends the name early, here after four characters.
    field[4] = 0;
    EXPECT_EQ(CPresetNames::FromRecord(field), "zzzz");
}

TEST(PresetDialog, AsksForANameOrForANumberAndNeedsAName)
{
    CInputPresetInfoDlg named(nullptr, false);
    named.show();
    auto* name = named.findChild<QLineEdit*>("m_pEditName");
    auto* numbers = named.findChild<QComboBox*>("m_pPresetComboBox");
    EXPECT_TRUE(name->isVisible());
    EXPECT_FALSE(numbers->isVisible());
    // The number list is filled even while it is hidden. Index 4 reads "Preset05", as the labels
    // count from 1.
    EXPECT_EQ(numbers->count(), 256);
    EXPECT_EQ(numbers->itemText(4), "Preset05");

    QSignalSpy confirmed(&named, &CInputPresetInfoDlg::ClickedOKSig);
    name->setText("  ");
    named.GetConfirmBtn()->click();
    EXPECT_EQ(confirmed.size(), 0);
    EXPECT_EQ(QToolTip::text(), "TheNameIsRequired");
    name->setText(" Gate ");
    // Return confirms just as the button does, and the signal carries the name without its
    // surrounding blanks.
    QTest::keyClick(&named, Qt::Key_Return);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.front().at(0).toString(), "Gate");
    EXPECT_TRUE(named.isVisible()) << "the owner closes it once the preset is kept";

    CInputPresetInfoDlg fishEye(nullptr, true);
    fishEye.show();
    QSignalSpy chosen(&fishEye, &CInputPresetInfoDlg::ClickedOKSig);
    fishEye.findChild<QComboBox*>("m_pPresetComboBox")->setCurrentIndex(6);
    fishEye.GetConfirmBtn()->click();
    ASSERT_EQ(chosen.size(), 1);
    // The second signal argument is the index in the list, counted from 0, not the number in the
    // label.
    EXPECT_EQ(chosen.front().at(1).toInt(), 6);
}

} // namespace
