// The prompt that asks for the stream key of an encrypted camera, alone over a parent widget.
#include <Bedrock/GuidUtil.h>
#include <LiveCore/LumoDataMgr.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <support/Environment.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolTip>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CStreamKeyConfigWindow;

// The two keys differ only in their last character, so a check of the length or the beginning
// alone would not pass.
constexpr char kDeviceKey[] = "Pier2024";
constexpr char kWrongKey[] = "Pier2025";

// Puts one prompt over a 400 by 300 area, for a camera whose device holds a known key. Tests that
// need another camera state or margin build a second prompt over the same area. The members depend
// on each other in the order they are declared: the prompt lies in `area`, which lies in `top`,
// and its camera belongs to `site`, so `site` must be destroyed last.
class StreamKeyPrompt : public testing::Test {
protected:
    StreamKeyPrompt()
    {
        // Gives the device the key that entries are checked against. The host does not learn it by
        // this: `heldKey` stays empty until a key is accepted or set.
        site.device("Gate").encryption().adjust(
            [](devices::StreamEncryption& encryption) { encryption.key = kDeviceKey; });
        top.setGeometry(100, 100, 900, 600);
        area.setGeometry(0, 0, 400, 300);
        top.show();
        prompt.SetCamera(&camera());
        prompt.AdjustPosition();
        prompt.show();
    }

    host::CCamera& camera() const { return site.camera("Gate"); }
    std::string heldKey() const { return camera().getCameraDeviceData().verifyText; }

    // Looks inside the given prompt only, since several can exist at once with parts of the same
    // names.
    template <class Widget> Widget* part(const CStreamKeyConfigWindow& of, const char* name) const
    {
        return of.findChild<Widget*>(name);
    }
    bool showsOnlyItsButton(const CStreamKeyConfigWindow& of) const
    {
        // Page 1 of the stack holds just the button that opens the popup; the key field is on the
        // other page.
        return part<QStackedWidget>(of, "m_pStackedWidget")->currentIndex() == 1;
    }
    // The popup has an OK button of its own, so its name must be passed to confirm there.
    void enter(CStreamKeyConfigWindow& into, const QString& key, const char* button = "m_pBtnOK")
    {
        part<QLineEdit>(into, "m_pLineEditStreamKey")->setText(key);
        part<QPushButton>(into, button)->click();
    }
    CStreamKeyConfigWindow* popup() const
    {
        // Only top-level widgets are searched. The prompts inside `area` are children and are
        // never found, so a hit is a popup, be it shown or hidden.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<CStreamKeyConfigWindow*>(widget))
                return found;
        }
        return nullptr;
    }

    test::Site site;
    QWidget top;
    QWidget area{&top};
    CStreamKeyConfigWindow prompt{0, &area};
    QSignalSpy correct{&prompt, &CStreamKeyConfigWindow::SignalStreamKeyCorrect};
};

TEST_F(StreamKeyPrompt, ShowsOnlyItsButtonWhereThePictureIsTooSmall)
{
    const struct {
        QSize area;
        bool onlyTheButton;
    } cases[] = {
        {{259, 300}, true}, {{260, 140}, false}, {{260, 139}, true}, {{400, 300}, false}, {{120, 90}, true},
    };
    for (const auto& c : cases) {
        // Packs both sizes into one number for the failure message: 259 by 300 reads 259300.
        SCOPED_TRACE(c.area.width() * 1000 + c.area.height());
        area.resize(c.area);
        prompt.AdjustPosition();
        EXPECT_EQ(prompt.geometry(), QRect(QPoint(0, 0), c.area));
        EXPECT_EQ(showsOnlyItsButton(prompt), c.onlyTheButton);
    }

    CStreamKeyConfigWindow withMargin(1, &area);
    area.resize(262, 141);
    withMargin.AdjustPosition();
    // The margin of 1 is taken at the left, the right and the top but not at the bottom: 262 - 2 =
    // 260 and 141 - 1 = 140, just enough for the form.
    EXPECT_EQ(withMargin.geometry(), QRect(1, 1, 260, 140));
    EXPECT_FALSE(showsOnlyItsButton(withMargin));
}

TEST_F(StreamKeyPrompt, AWrongKeyLeavesThePromptOpenAndTheHostsKeyAsItWas)
{
    camera().setStreamKey(kWrongKey, true);
    // A new prompt is needed because the fixture's took its camera before this key was set, and
    // `SetCamera` is what fills the field with the key the host holds.
    CStreamKeyConfigWindow fresh(0, &area);
    fresh.SetCamera(&camera());
    EXPECT_EQ(part<QLineEdit>(fresh, "m_pLineEditStreamKey")->text(), kWrongKey);

    QSignalSpy freshCorrect(&fresh, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    fresh.show();
    // Differs from both the held key and the device's, so the check below can tell that a refused
    // entry did not overwrite the held one.
    enter(fresh, "Pier1999");
    EXPECT_EQ(QToolTip::text(), "IncorrectStreamKey");
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(heldKey(), kWrongKey);
    EXPECT_EQ(freshCorrect.count(), 0);
}

TEST_F(StreamKeyPrompt, ARightKeyGoesToTheHostAndNowhereElse)
{
    enter(prompt, kDeviceKey);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(correct.count(), 1);
    EXPECT_EQ(heldKey(), kDeviceKey);
    // An accepted key has to reach both the device data and the channel data of the camera.
    EXPECT_EQ(camera().getCameraChannelData().streamKey, kDeviceKey);
    // The key must not be written to the log, not even when it is right.
    EXPECT_FALSE(test::logText().contains(kDeviceKey));
}

TEST_F(StreamKeyPrompt, WithoutACameraItDoesNothing)
{
    // Taking the camera away also empties the field. Both buttons must then do nothing: no signal,
    // no popup and no key kept.
    prompt.SetCamera(nullptr);
    EXPECT_TRUE(part<QLineEdit>(prompt, "m_pLineEditStreamKey")->text().isEmpty());
    enter(prompt, kDeviceKey);
    part<QPushButton>(prompt, "m_pBtnStreamKey")->click();
    EXPECT_EQ(correct.count(), 0);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(heldKey().empty());
}

// The device check needs a device of a category that checks; the cloud check a device reached through the cloud,
// and, over a running live view, the cloud stream of that view.
TEST_F(StreamKeyPrompt, AsksTheCloudAndTheDeviceAsTheCameraIsReached)
{
    const std::string session = Bedrock::GuidUtil::CreateGuid();
    // Ties the session to the camera's device, so that a live stream can be traced back to it. The
    // manager is shared by the whole process, so the entry is removed at the end of the test.
    LiveCore::CLumoDataMgr::Instance()->add(session, camera().getDeviceGUID());
    const struct {
        const char* camera;
        int linkKind;
        int category;
        const char* liveStream;
        const char* key;
        bool accepted;
    } cases[] = {
        {"direct, checking device, right key", ovixzentor::Device::DirectLink, 0, nullptr, kDeviceKey, true},
        {"direct, checking device, wrong key", ovixzentor::Device::DirectLink, 0, nullptr, kWrongKey, false},
        {"direct, device that does not check", ovixzentor::Device::DirectLink, 100, nullptr, kWrongKey, true},
        {"cloud, category 182, right key", ovixzentor::Device::CloudLink, 182, nullptr, kDeviceKey, true},
        {"cloud, category 182, wrong key", ovixzentor::Device::CloudLink, 182, nullptr, kWrongKey, false},
        {"cloud, not checking device, wrong key", ovixzentor::Device::CloudLink, 100, nullptr, kWrongKey, false},
        {"cloud live stream, right key", ovixzentor::Device::CloudLink, 182, "1", kDeviceKey, true},
        {"cloud live stream, wrong key", ovixzentor::Device::CloudLink, 100, "1", kWrongKey, false},
        {"unknown live stream, right key", ovixzentor::Device::CloudLink, 182, "", kDeviceKey, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        camera().amendRecords([&c](host::CameraRecords& records) {
            records.device.linkKind = c.linkKind;
            records.device.deviceCategory = c.category;
            // Cleared for each row, so that a key accepted in an earlier one cannot pass for the
            // result of this one.
            records.device.verifyText.clear();
        });
        // A fresh prompt per row starts without the live stream or the hidden state of the row
        // before.
        CStreamKeyConfigWindow fresh(0, &area);
        QSignalSpy freshCorrect(&fresh, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
        fresh.SetCamera(&camera());
        if (c.liveStream)
            fresh.SetLiveStream(*c.liveStream ? session + c.liveStream : "elsewhere");
        fresh.show();
        enter(fresh, c.key);
        EXPECT_EQ(freshCorrect.count(), c.accepted ? 1 : 0);
        // A refused key must leave the host with none at all.
        EXPECT_EQ(heldKey(), c.accepted ? c.key : "");
    }
    LiveCore::CLumoDataMgr::Instance()->remove(session);
}

TEST_F(StreamKeyPrompt, APopupOpensBesideItsButtonOnTheSideThatHasRoom)
{
    const struct {
        const char* where;
        QPoint area;
        bool opensLeft;
        bool opensUp;
    } cases[] = {
        {"at the left edge", {0, 0}, false, false},
        {"at the right edge", {650, 0}, true, false},
        {"at the bottom", {0, 500}, false, true},
        {"in the bottom right corner", {650, 500}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        area.setGeometry({c.area, QSize(250, 100)});
        prompt.AdjustPosition();
        ASSERT_TRUE(showsOnlyItsButton(prompt));
        auto* button = part<QPushButton>(prompt, "m_pBtnStreamKey");
        button->click();
        CStreamKeyConfigWindow* shown = popup();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->size(), QSize(280, 160));
        const QPoint corner = button->mapToGlobal(button->rect().topRight());
        // A gap of 6 separates popup and button. To the left the popup's width of 280, the gap and
        // the button's own width are taken off: 280 + 6 = 286.
        EXPECT_EQ(shown->x(), c.opensLeft ? corner.x() - 286 - button->width() : corner.x() + 6);
        // Upwards, the popup's lower edge lines up with that of the button: its height of 160 up,
        // the button's height back down.
        EXPECT_EQ(shown->y(), c.opensUp ? corner.y() - 160 + button->height() : corner.y());
        EXPECT_FALSE(part<QPushButton>(*shown, "m_pBtnOK")->isVisibleTo(shown));
        EXPECT_TRUE(part<QPushButton>(*shown, "m_pPopupBtnOK")->isVisibleTo(shown));
        // Hidden so that the next row's click has to show the popup again, at its new place.
        shown->hide();
    }
}

// The window hears only from the prompt it made, so the popup's right key must reach it through that prompt.
TEST_F(StreamKeyPrompt, ARightKeyInThePopupIsPassedOnByThePromptThatOpenedIt)
{
    area.resize(200, 120);
    prompt.AdjustPosition();
    part<QPushButton>(prompt, "m_pBtnStreamKey")->click();
    CStreamKeyConfigWindow* shown = popup();
    ASSERT_NE(shown, nullptr);
    // Where the platform gives no widget the focus at all, the second half lets the check pass.
    EXPECT_TRUE(part<QLineEdit>(*shown, "m_pLineEditStreamKey")->hasFocus() || !QApplication::focusWidget());

    enter(*shown, kWrongKey, "m_pPopupBtnOK");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(correct.count(), 0);

    enter(*shown, kDeviceKey, "m_pPopupBtnOK");
    EXPECT_FALSE(shown->isVisible());
    // Success closes both windows, and the signal is counted on the prompt in the picture, exactly
    // once.
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(correct.count(), 1);
    EXPECT_EQ(heldKey(), kDeviceKey);
}

} // namespace
