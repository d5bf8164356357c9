/*
 * Checks through the shared path object that its root starts inside the test data folder, that a
 * newly chosen root has its component folder on disk, and that an impossible root is refused.
 */
#include <Bedrock/FileUtil.h>
#include <UtilityKit/UserDataPath.h>
#include <support/Environment.h>

#include <gtest/gtest.h>

namespace {

TEST(UserDataPath, HandsOutExistingFoldersBelowTheChosenRoot)
{
    auto* paths = utilkitlib::CUserDataPath::Instance();
    const std::string home = test::dataFolder().toStdString();
    EXPECT_EQ(paths->rootPath().rfind(home, 0), 0U);

    ASSERT_TRUE(paths->setRootPath(home + "other/place"));
    EXPECT_EQ(paths->componentPath(), home + "other/place/component/");
    EXPECT_TRUE(std::filesystem::is_directory(home + "other/place/component"));

    // A plain file now stands where a folder would be needed.
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(home + "file", ""));
    EXPECT_FALSE(paths->setRootPath(home + "file/place"));
}

} // namespace
