// The two entries of the playback menu that open a form: transcoded playback and precise positioning.
#include <OvixGUIToolkit/widgets/CalendarTimeWidget.h>
#include <playwindow/ui/Playback/ConvertPlaybackMenuWidget.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <support/Printers.h>
#include <support/Wait.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CConvertPlaybackMenuWidget;
using OvixPlayWindow::CPlaybackMenuManager;
using OvixPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;
using Entry = FeatureMatrix::VideoResolutionEntryOfPlayConvert;
using testing::ElementsAre;

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int row = 0; row < combo->count(); ++row)
        items << combo->itemText(row);
    return items;
}

class PlaybackFormMenus : public testing::Test {
protected:
    PlaybackFormMenus()
    {
        // The two entries with forms stand among plain ones, so that the separators around them
        // can be seen.
        QList<Type> types{PlaybackMenuParam::ActionPlay, PlaybackMenuParam::ActionTranscodingPlayback,
                          PlaybackMenuParam::ActionPrecisePositioning, PlaybackMenuParam::ActionCapture};
        menu.InitMenu(types);
        QObject::connect(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered,
                         [this](const PlaybackMenuParam& param) {
                             reports << param;
                             // Noted inside the signal's handler, so it tells whether the menu was
                             // open at the very moment of the report.
                             menuShownAtReport << menu.isVisible();
                         });
    }

    // The form is the submenu of its entry. The helpers below search inside it by object name, so
    // a name used in both forms could not be mixed up.
    QMenu* formOf(Type type) { return menu.GetAction(type)->menu(); }
    QMenu* transcoding() { return formOf(PlaybackMenuParam::ActionTranscodingPlayback); }
    QComboBox* combo(const char* name) { return transcoding()->findChild<QComboBox*>(name); }
    QComboBox* resolutions() { return combo("m_pComboResolution"); }
    QComboBox* bitRates() { return combo("m_pComboVideoBitrate"); }
    QComboBox* frameRates() { return combo("m_pComboFrameRate"); }
    void startTranscoding() { transcoding()->findChild<QPushButton*>("m_pBtnPlayback")->click(); }
    OvixGUIToolkit::CCalendarTimeWidget* calendar()
    {
        return formOf(PlaybackMenuParam::ActionPrecisePositioning)->findChild<OvixGUIToolkit::CCalendarTimeWidget*>();
    }

    // Needs at least one report, as last() must not be called on an empty list. The values come as
    // resolution, bit rate and frame rate.
    std::tuple<int, int, int> lastChoice() const
    {
        const PlaybackMenuParam& last = reports.last();
        EXPECT_EQ(last.eActionType, PlaybackMenuParam::ActionTranscodingPlayback);
        return {last.iResolution, last.iBitRate, last.iFrameRate};
    }

    QWidget window;
    CPlaybackMenuManager menu{&window};
    QList<PlaybackMenuParam> reports;
    QList<bool> menuShownAtReport;
};

TEST_F(PlaybackFormMenus, StandBetweenSeparatorsInTheirPlaceAndStartDisabled)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries.join(' '), "Play - TranscodingPlayback - AccuratePositioning Screenshot -");
    // The other tests press the buttons inside the forms, which a disabled entry does not prevent.
    EXPECT_FALSE(menu.IsActionEnabled(PlaybackMenuParam::ActionTranscodingPlayback));
    EXPECT_FALSE(menu.IsActionEnabled(PlaybackMenuParam::ActionPrecisePositioning));
    EXPECT_EQ(menu.findChildren<CConvertPlaybackMenuWidget*>().size(), 1);
}

TEST_F(PlaybackFormMenus, TranscodingOffersTheWholeListsAndReportsTheCodesOfTheChoice)
{
    // No camera has given its own resolutions here, so the form shows its full built-in lists.
    EXPECT_EQ(itemsOf(resolutions()).size(), 16);
    EXPECT_EQ(itemsOf(bitRates()).size(), 27);
    EXPECT_THAT(itemsOf(frameRates()).mid(0, 2), ElementsAre("FullFrame", "1/16"));
    // Asks isHidden because the form is not open: isVisible would be false for every widget in it,
    // hidden or not.
    EXPECT_TRUE(transcoding()->findChild<QLineEdit*>("m_pEditBitrate")->isHidden());

    // The codes of the frame rates do not follow the rates.
    const struct {
        const char* resolution;
        const char* bitRate;
        const char* frameRate;
        // In the order resolution, bit rate, frame rate. The frame rate 15 is reported as 14 but
        // 16 as 12, so a code can't be worked out from the rate or its place in the list.
        std::tuple<int, int, int> reported;
    } cases[] = {
        {"DCIF", "16", "FullFrame", {0, 1, 0}},     {"HD720p", "1024", "15", {19, 19, 14}},
        {"2448*2048", "16384", "16", {31, 27, 12}}, {"VGA", "128", "20", {16, 7, 13}},
        {"CIF", "4096", "22", {1, 25, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        // The resolution has to be chosen first, since changing it puts both rates back on their
        // first entries.
        resolutions()->setCurrentText(c.resolution);
        bitRates()->setCurrentText(c.bitRate);
        frameRates()->setCurrentText(c.frameRate);
        startTranscoding();
        EXPECT_EQ(lastChoice(), c.reported);
    }
}

TEST_F(PlaybackFormMenus, AnotherResolutionPutsTheRatesBackOnTheirFirstEntries)
{
    // Moves both rates off their first entries, so that the reset can be told from the state at
    // the start.
    bitRates()->setCurrentText("2048");
    frameRates()->setCurrentText("12");
    resolutions()->setCurrentText("HD1080i");
    EXPECT_EQ(bitRates()->currentText(), "16");
    EXPECT_EQ(frameRates()->currentText(), "FullFrame");
    EXPECT_EQ(itemsOf(bitRates()).size(), 27);

    // Opening the form again keeps the last choice.
    transcoding()->popup({50, 50});
    transcoding()->hide();
    EXPECT_EQ(resolutions()->currentText(), "HD1080i");
}

TEST_F(PlaybackFormMenus, TheMenuIsClosedBeforeAChoiceIsReported)
{
    menu.popup({10, 10});
    ASSERT_TRUE(test::waitUntil([this] { return menu.isVisible(); }));
    startTranscoding();
    // The first choice has closed the menu, so it is opened again for the second form.
    menu.popup({10, 10});
    ASSERT_TRUE(test::waitUntil([this] { return menu.isVisible(); }));
    // Stands for the confirm button. The time does not matter here, only that the menu is closed
    // by the time the report arrives.
    emit calendar()->SignalClickedConfirmBtn();
    EXPECT_THAT(menuShownAtReport, ElementsAre(false, false));
}

TEST_F(PlaybackFormMenus, PrecisePositioningReportsTheConfirmedMomentEachTime)
{
    // Both moments lie next to midnight, so a time lost or shifted by a second or more would
    // change the result, and in places the date too.
    const QDateTime first(QDate(2026, 12, 28), QTime(23, 59, 58));
    const QDateTime second(QDate(2025, 2, 1), QTime(0, 0, 1));
    // The first moment is confirmed twice to show that an unchanged time is reported again and not
    // swallowed as a repeat.
    for (const QDateTime& when : {first, first, second}) {
        calendar()->SetDateTime(when);
        calendar()->findChild<QPushButton*>("m_pBtnConfirm")->click();
    }
    ASSERT_EQ(reports.size(), 3);
    for (const PlaybackMenuParam& report : reports) {
        EXPECT_EQ(report.eActionType, PlaybackMenuParam::ActionPrecisePositioning);
        // The fields of the transcoding choice stay zero in a report that is not about
        // transcoding.
        EXPECT_EQ(std::make_tuple(report.iResolution, report.iBitRate, report.iFrameRate), std::make_tuple(0, 0, 0));
    }
    EXPECT_EQ(reports[0].dtTime, first);
    EXPECT_EQ(reports[1].dtTime, first);
    EXPECT_EQ(reports[2].dtTime, second);
}

TEST(TranscodingMenu, TakesACamerasOwnResolutionsAndLeavesOutCodesItCannotName)
{
    QWidget parent;
    CConvertPlaybackMenuWidget form(&parent);
    Entry listed;
    listed.resolution = 19;
    listed.name = "HD720p";
    // The codes 99 and 200 have no name and are left out. The others keep the order of the
    // camera's list and are not sorted: 14 and 5 become "15" and "1", and 23 and 7 become "2048"
    // and "128".
    listed.frameRates = {14, 99, 5};
    listed.bitRates = {23, 200, 7};
    Entry unknownRates = listed;
    unknownRates.resolution = 27;
    unknownRates.name = "HD1080i";
    // None of these codes has a name, so this resolution ends up with an empty list of bit rates;
    // its frame rates are copied from the first entry.
    unknownRates.bitRates = {100, 200};
    form.SetConvertResolutions({listed, unknownRates});

    auto* resolutions = form.findChild<QComboBox*>("m_pComboResolution");
    auto* bitRates = form.findChild<QComboBox*>("m_pComboVideoBitrate");
    auto* frameRates = form.findChild<QComboBox*>("m_pComboFrameRate");
    EXPECT_THAT(itemsOf(resolutions), ElementsAre("HD720p", "HD1080i"));
    EXPECT_THAT(itemsOf(bitRates), ElementsAre("2048", "128"));
    EXPECT_THAT(itemsOf(frameRates), ElementsAre("15", "1"));

    QList<std::tuple<int, int, int>> reported;
    QObject::connect(
        &form, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback,
        [&](int resolution, int bitRate, int frameRate) { reported << std::tie(resolution, bitRate, frameRate); });
    resolutions->setCurrentIndex(1);
    EXPECT_EQ(bitRates->count(), 0);
    form.findChild<QPushButton*>("m_pBtnPlayback")->click();
    // With no bit rate to choose, 0 is reported in its place. The 14 is the code of "15", the
    // first frame rate, which is selected after the change of resolution.
    EXPECT_THAT(reported, ElementsAre(std::make_tuple(27, 0, 14)));
}

TEST(TranscodingMenu, GivesAFieldForABitRateWithinTheDevicesRange)
{
    QWidget parent;
    CConvertPlaybackMenuWidget form(&parent);
    Entry ranged;
    ranged.resolution = 19;
    ranged.name = "HD720p";
    // Makes the form swap the list of bit rates for a text field that starts at the default.
    ranged.bitRatesAsList = false;
    ranged.bitRateMin = 32;
    ranged.bitRateMax = 8192;
    ranged.bitRateDefault = 2048;
    form.SetConvertResolutions({ranged});

    auto* field = form.findChild<QLineEdit*>("m_pEditBitrate");
    EXPECT_FALSE(field->isHidden());
    EXPECT_TRUE(form.findChild<QComboBox*>("m_pComboVideoBitrate")->isHidden());
    EXPECT_EQ(field->text(), "2048");
    // setText does not validate, so the field takes the text, and only hasAcceptableInput tells
    // that 20000 is above the maximum of 8192.
    field->setText("20000");
    EXPECT_FALSE(field->hasAcceptableInput());
    // Lies between 32 and 8192, and that is enough: within the range the operator is not bound to
    // the default.
    field->setText("4000");
    EXPECT_TRUE(field->hasAcceptableInput());
}

} // namespace
