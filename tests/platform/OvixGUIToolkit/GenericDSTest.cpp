#include <Bedrock/FileUtil.h>
#include <OvixGUIToolkit/core/GenericDS.h>
#include <support/Environment.h>

#include <gtest/gtest.h>

using OvixGUIToolkit::CGenericDS;

namespace {

TEST(GenericDS, ChangesOneValueAndKeepsTheRestOfTheFile)
{
    const QString path = test::dataFolder() + "settings.xml";
    CGenericDS settings;
    EXPECT_FALSE(settings.LoadXML(path));
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(path.toStdString(), "<a><b>one<!-- kept --></b>"));
    EXPECT_FALSE(settings.LoadXML(path));
    EXPECT_TRUE(settings.IsNull());
    EXPECT_FALSE(settings.SetValue("x"));

    ASSERT_TRUE(
        Bedrock::FileUtil::WriteAtomically(path.toStdString(), "<a><b>one<!-- kept --></b><c><d/></c><b>two</b></a>"));
    ASSERT_TRUE(settings.LoadXML(path));
    EXPECT_EQ(settings.GetName(), "a");
    ASSERT_EQ(settings.GetChildrenCount(), 3);
    EXPECT_EQ(settings.GetChild(2).GetValue(), "two");
    EXPECT_TRUE(settings.GetChild(3).IsNull());
    EXPECT_TRUE(settings.GetChild(-1).IsNull());
    EXPECT_TRUE(settings.GetChildByName("e").GetChildByName("b").IsNull());

    CGenericDS first = settings.GetChildByName("b");
    EXPECT_TRUE(first.SetValue("1 < 2"));
    EXPECT_EQ(first.GetValue(), "1 < 2");
    ASSERT_TRUE(settings.GetChild(1).SaveXML(path));

    CGenericDS reread;
    ASSERT_TRUE(reread.LoadXML(path));
    EXPECT_EQ(reread.GetChild(0).GetValue(), "1 < 2");
    EXPECT_EQ(reread.GetChild(1).GetChildByName("d").GetName(), "d");
    EXPECT_EQ(reread.GetChild(2).GetValue(), "two");
    EXPECT_NE(Bedrock::FileUtil::ReadAll(path.toStdString())->find("<!-- kept -->"), std::string::npos);
}

} // namespace
