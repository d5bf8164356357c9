// A play window over a camera whose stream is encrypted: it asks for the key and plays once it has the right one.
#include "../PlayWindowFixture.h"

#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <support/ContextMenu.h>
#include <support/Environment.h>

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using namespace Bedrock::Error;
using OvixPlayWindow::CStreamKeyConfigWindow;

constexpr char kDeviceKey[] = "Gate2026";

class StreamKeyWindow : public PlayWindowFixture {
protected:
    StreamKeyWindow()
    {
        site.device("Gate").encryption().adjust(
            [](devices::StreamEncryption& encryption) { encryption.key = kDeviceKey; });
    }

    void holdKey(const std::string& key)
    {
        site.camera("Gate").amendRecords([&key](host::CameraRecords& records) { records.device.verifyText = key; });
    }

    void start()
    {
        states.clear();
        ASSERT_TRUE(window.StartLiveView(guid(), ovixzentor::Stream::SubStream, false));
    }

    CStreamKeyConfigWindow* prompt() { return child<CStreamKeyConfigWindow>("m_pStreamKeyConfigWindow"); }
    bool asks() { return prompt()->isVisible(); }
    void enter(CStreamKeyConfigWindow& into, const QString& key, const char* button = "m_pBtnOK")
    {
        into.findChild<QLineEdit*>("m_pLineEditStreamKey")->setText(key);
        into.findChild<QPushButton*>(button)->click();
    }

    bool rightClickOpensMenu() { return test::rightClickOpensMenu(window); }
};

TEST_F(StreamKeyWindow, AsksForAMissingKeyAndPlaysWithTheRightOne)
{
    start();
    await(LiveCore::StreamKeyNeeded);
    EXPECT_TRUE(asks());
    EXPECT_TRUE(notices.shown().isEmpty());
    EXPECT_TRUE(tip().isEmpty());
    EXPECT_FALSE(rightClickOpensMenu());
    EXPECT_FALSE(prompt()->findChild<QStackedWidget*>()->currentIndex());

    enter(*prompt(), "Gate2025");
    EXPECT_EQ(QToolTip::text(), "IncorrectStreamKey");
    EXPECT_TRUE(asks());

    enter(*prompt(), kDeviceKey);
    EXPECT_FALSE(asks());
    await(LiveCore::PlaySucceeded);
    EXPECT_TRUE(window.IsLiveViewing());
    EXPECT_EQ(site.camera("Gate").getCameraDeviceData().verifyText, kDeviceKey);
    EXPECT_FALSE(test::logText().contains(kDeviceKey));
}

// A tip can vanish at once with the next change of focus; the prompt keeps saying it until the key is edited.
TEST_F(StreamKeyWindow, EnterConfirmsAndTheWrongKeyIsToldInThePromptUntilItIsEdited)
{
    start();
    await(LiveCore::StreamKeyNeeded);
    auto* field = prompt()->findChild<QLineEdit*>("m_pLineEditStreamKey");
    auto* info = prompt()->findChild<QLabel*>("m_pLabelInfo");
    const QString instruction = info->text();

    field->setText("Gate2025");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(asks());
    EXPECT_EQ(info->text(), "IncorrectStreamKey");

    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(info->text(), instruction);

    field->setText(kDeviceKey);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_FALSE(asks());
    await(LiveCore::PlaySucceeded);
    EXPECT_EQ(site.camera("Gate").getCameraDeviceData().verifyText, kDeviceKey);
}

TEST_F(StreamKeyWindow, AKeptKeyThatTheDeviceRefusesIsToldAndAskedFor)
{
    holdKey("Gate1999");
    start();
    await(LiveCore::StreamKeyRejected);
    EXPECT_THAT(notices.shown(), testing::ElementsAre("Gate VerificationCodeError"));
    EXPECT_TRUE(asks());
    EXPECT_EQ(prompt()->findChild<QLineEdit*>()->text(), "Gate1999");

    // A device that does not check keys cannot say that the one kept is wrong.
    site.device("Gate").encryption().adjust(
        [](devices::StreamEncryption& encryption) { encryption.announcesCheck = false; });
    notices.clear();
    start();
    await(LiveCore::StreamKeyRejected);
    EXPECT_TRUE(notices.shown().isEmpty());
    EXPECT_FALSE(asks());
}

TEST_F(StreamKeyWindow, ASmallWindowOffersItsButtonWhosePopupStartsTheLiveViewAgain)
{
    window.resize(240, 180);
    start();
    await(LiveCore::StreamKeyNeeded);
    ASSERT_TRUE(asks());
    ASSERT_EQ(prompt()->findChild<QStackedWidget*>()->currentIndex(), 1);
    prompt()->findChild<QPushButton*>("m_pBtnStreamKey")->click();

    CStreamKeyConfigWindow* popup = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<CStreamKeyConfigWindow*>(widget); found && found->isVisible())
            popup = found;
    }
    ASSERT_NE(popup, nullptr);
    // A popup left open goes with the prompt.
    window.StopLiveView();
    test::settle();
    EXPECT_FALSE(popup->isVisible());

    start();
    await(LiveCore::StreamKeyNeeded);
    prompt()->findChild<QPushButton*>("m_pBtnStreamKey")->click();
    ASSERT_TRUE(popup->isVisible());
    enter(*popup, kDeviceKey, "m_pPopupBtnOK");
    EXPECT_FALSE(asks());
    await(LiveCore::PlaySucceeded);
    EXPECT_TRUE(window.IsLiveViewing());
}

TEST_F(StreamKeyWindow, ThePromptGoesWithTheLiveViewAndWithAFailureOfAnotherKind)
{
    const struct {
        const char* after;
        std::function<void()> act;
    } cases[] = {
        {"a stop", [this] { window.StopLiveView(); }},
        {"a failure that is not about the key", [this] { report(LiveCore::Connecting, kDeviceOffline); }},
        {"the camera leaving", [this] { window.RemoveCamera(guid()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        start();
        await(LiveCore::StreamKeyNeeded);
        ASSERT_TRUE(asks());
        c.act();
        test::settle();
        EXPECT_FALSE(asks());
    }

    start();
    await(LiveCore::StreamKeyNeeded);
    report(LiveCore::Connecting, kWrongStreamKey);
    EXPECT_TRUE(asks());
    EXPECT_TRUE(tip().isEmpty());
}

} // namespace
