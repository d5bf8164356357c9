#include <app/EmailDraft.h>

#include <Bedrock/FileUtil.h>
#include <ScreenModelKit/EmailOutbox.h>
#include <support/Environment.h>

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

} // namespace
