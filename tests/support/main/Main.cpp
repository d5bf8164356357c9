/*
 * Lists the tests without building the environment, or runs them inside it with an Isolation
 * listener that GoogleTest owns.
 */
#include <support/Environment.h>
#include <support/Isolation.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const test::Environment environment(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new test::Isolation);
    return RUN_ALL_TESTS();
}
