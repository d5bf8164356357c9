/*
 * Checks that duplicating a file through its base class keeps the derived type and its fields,
 * changes only the span, and refuses a span that runs backwards.
 */
#include <ReplayCore/PlaybackFile.h>

#include <gtest/gtest.h>

using namespace ReplayCore;

namespace {

TEST(PlaybackFile, ACopyIsOfTheSameKindOverTheSpanItIsGiven)
{
    const CDVRContinuousFile record(3, "ch01_0001", 1000, 1600, 2, true);
    const std::unique_ptr<CPlaybackFile> copy = record.Duplicate(1100, 1500);
    ASSERT_NE(copy, nullptr);
    // The cast succeeds only if the copy was made as the derived class, so a copy sliced to the
    // base would give null here.
    const auto* continuous = dynamic_cast<const CDVRContinuousFile*>(copy.get());
    ASSERT_NE(continuous, nullptr) << "not cut down to a plain file";
    EXPECT_EQ(continuous->GetRecordType(), 2);
    EXPECT_TRUE(continuous->IsATM());
    EXPECT_EQ(continuous->GetIndex(), 3);
    EXPECT_EQ(continuous->GetFileName(), "ch01_0001");
    EXPECT_EQ(continuous->GetFileKind(), DVRContinuousKind);
    EXPECT_EQ(continuous->GetFileBegTime(), 1100);
    EXPECT_EQ(continuous->GetFileEndTime(), 1500);
    EXPECT_EQ(record.GetFileBegTime(), 1000) << "the original keeps its span";

    const CLumoFile cloud(0, "cloud", 1000, 1600, 1);
    // The temporary copy lives until the end of the full expression, so the pointer from get() is
    // valid for the cast and the comparison.
    EXPECT_NE(dynamic_cast<const CLumoFile*>(cloud.Duplicate(cloud.GetStreamBegTime(), cloud.GetStreamEndTime()).get()),
              nullptr);
    EXPECT_EQ(cloud.Duplicate(1600, 1000), nullptr) << "a span that ends before it begins";
}

} // namespace
