#include <app/EmailDraft.h>

#include <Bedrock/FileUtil.h>
#include <ScreenModelKit/EmailOutbox.h>
#include <UtilityKit/UserDataPath.h>
#include <support/Environment.h>

#include <QFile>

#include <gmock/gmock.h>

namespace {

using namespace testing;

TEST(EmailDraft, HoldsTextAndAttachmentAndLetsNoNameAddAHeader)
{
    const QString picture = test::dataFolder() + "a\r\nBcc: x.jpg";
    EXPECT_FALSE(host::saveEmailDraft({"Gate", "Look", {picture}}));
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(picture.toStdString(), "pixels"));

    const auto path = host::saveEmailDraft({"Gate\r\nBcc: y", "Look", {picture}});

    ASSERT_TRUE(path);
    EXPECT_THAT(
        Bedrock::FileUtil::ReadAll(path->toStdString()),
        Optional(AllOf(HasSubstr("\r\n\r\nTG9vaw==\r\n"), HasSubstr("\r\n\r\ncGl4ZWxz\r\n"), Not(HasSubstr("Bcc:")))));
}

TEST(EmailDraft, AStartRemovesOnlyWhatAKilledWriteLeftBehind)
{
    const QString folder = QString::fromStdString(utilkitlib::CUserDataPath::Instance()->rootPath()) + "drafts/";
    const QString left = folder + "20261229-053000-123.eml.k1LLed";
    const QStringList kept = {folder + "20261229-053000-123.eml", folder + "notes.eml.k1LLed",
                              folder + "20261229-053000-123.txt.k1LLed"};
    for (const QString& file : kept + QStringList{left})
        ASSERT_TRUE(Bedrock::FileUtil::CreateParentFolder(file.toStdString())
                    && Bedrock::FileUtil::WriteAtomically(file.toStdString(), "draft"));

    host::removeInterruptedDrafts();
    EXPECT_FALSE(QFile::exists(left));
    for (const QString& file : kept)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
}

} // namespace
