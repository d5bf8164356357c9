#include <app/ToolbarSettings.h>
#include <site/HostDatabase.h>
#include <support/Site.h>

#include <QListWidget>

#include <gmock/gmock.h>

namespace {

using namespace testing;
using host::ToolbarButton;
using ovixzentor::ToolbarStruct;

constexpr int32_t kDownload = 11;
constexpr int32_t kScreenshot = 1;

/// What a toolbar shows: the wanted live buttons, in the order of their positions, and the wanted playback buttons
/// where it offers them, at its positions 8 to 14.
struct Shown {
    std::vector<int32_t> live;
    std::vector<int32_t> playback;

    bool operator==(const Shown& other) const { return live == other.live && playback == other.playback; }
};

Shown shownBy(const ToolbarStruct& toolbar)
{
    Shown shown;
    for (std::size_t position = 0; position < ToolbarStruct::kButtonCount; ++position) {
        const int32_t code = toolbar.buttonOrder[position];
        const bool playbackPosition = position >= 8 && position <= 14;
        if (!toolbar.buttonShow[position] || code == ToolbarStruct::kStopButton || code == ToolbarStruct::kPtzButton
            || (code >= 12 && code <= 14))
            continue;
        if (host::isPlaybackButton(code) && playbackPosition)
            shown.playback.push_back(code);
        else if (!host::isPlaybackButton(code))
            shown.live.push_back(code);
    }
    return shown;
}

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "live " << PrintToString(shown.live) << " playback " << PrintToString(shown.playback);
}

struct ToolbarHeard : ovixzentor::IToolbarConfigObserver {
    void Update(const Param&) override { ++changes; }
    int changes = 0;
};

TEST(ToolbarSettings, OffersEveryButtonAndStoresAToolbarThatShowsWhatItShowed)
{
    ToolbarStruct reversed;
    std::reverse(reversed.buttonOrder.begin(), reversed.buttonOrder.end());
    ToolbarStruct downloadAmongLive;
    std::swap(downloadAmongLive.buttonOrder[kDownload], downloadAmongLive.buttonOrder[20]);
    ToolbarStruct fewWanted;
    fewWanted.buttonShow.fill(false);
    fewWanted.buttonShow[kScreenshot] = fewWanted.buttonShow[kDownload] = fewWanted.buttonShow[24] = true;

    for (const ToolbarStruct& toolbar : {ToolbarStruct(), reversed, downloadAmongLive, fewWanted}) {
        const std::vector<ToolbarButton> offered = host::placeableButtons(toolbar);
        std::vector<int32_t> codes;
        for (const ToolbarButton& button : offered)
            codes.push_back(button.code);
        EXPECT_THAT(codes,
                    UnorderedElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25))
            << "the stop, PTZ and empty codes have no button to offer";
        EXPECT_EQ(shownBy(host::toolbarOf(offered)), shownBy(toolbar));
    }
}

TEST(ToolbarSettings, PutsAPlaybackButtonWhereThePlaybackToolbarShowsItWhateverItsPlaceInTheList)
{
    std::vector<ToolbarButton> buttons = host::placeableButtons({});
    const auto download = std::find(buttons.begin(), buttons.end(), ToolbarButton{kDownload, true});
    ASSERT_NE(download, buttons.end());
    std::rotate(buttons.begin(), download, download + 1);

    const ToolbarStruct toolbar = host::toolbarOf(buttons);
    EXPECT_EQ(toolbar.buttonOrder[8], kDownload);
    EXPECT_TRUE(toolbar.buttonShow[8]);
    EXPECT_THAT(shownBy(toolbar).playback, ElementsAre(kDownload, 8, 9, 10));
    EXPECT_THAT(shownBy(toolbar).live, ElementsAre(1, 2, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25));
}

TEST(ToolbarSettings, StoresEachChangeAtOnceForTheWindowsAndTheNextRun)
{
    ToolbarHeard heard;
    std::vector<ToolbarButton> chosen;
    {
        const test::Site site;
        host::CToolbarConfig& config = *site.localDataManager()->getToolbarConfig();
        config.registerObserver(&heard);
        host::CToolbarSettings settings(config);
        auto* list = settings.findChild<QListWidget*>("toolbarButtons");
        ASSERT_NE(list, nullptr);

        list->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(heard.changes, 1);
        EXPECT_THAT(shownBy(config.getToolbarStruct()).live, Not(Contains(kScreenshot)));

        const auto download = list->model()->match(list->model()->index(0, 0), Qt::UserRole, kDownload);
        ASSERT_THAT(download, SizeIs(1));
        list->setCurrentIndex(download.front());
        settings.moveSelected(-1);
        EXPECT_EQ(heard.changes, 2);
        EXPECT_THAT(shownBy(config.getToolbarStruct()).playback, ElementsAre(8, 9, kDownload, 10));
        chosen = settings.buttons();
        config.unregisterObserver(&heard);
    }

    const test::Site site;
    EXPECT_EQ(shownBy(site.localDataManager()->getToolbarConfig()->getToolbarStruct()),
              shownBy(host::toolbarOf(chosen)));
}

TEST(ToolbarSettings, AStoredToolbarThatIsNotWholeGivesTheStandardOne)
{
    const auto settings = std::make_shared<host::CSettingStore>(std::make_shared<host::CHostDatabase>());
    for (const char* order : {"1,2,3", "a,b", ""}) {
        ASSERT_TRUE(settings->store("Toolbar", {{"order", order}, {"shown", order}}));
        const host::CToolbarConfig config(settings);
        EXPECT_EQ(shownBy(config.getToolbarStruct()), shownBy({}));
    }
}

} // namespace
