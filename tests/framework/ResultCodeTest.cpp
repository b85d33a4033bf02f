#include <gtest/gtest.h>

#include "framework/ResultCode.h"

using namespace xarc::zuv2;

namespace {

struct Combination {
    int soFar;
    int next;
    int expected;
};

constexpr int kOk = 0;
constexpr int kRecorded = 610001002;
constexpr int kWeak = 610001003;
constexpr int kFatal = 610001017;
constexpr int kInternal = 610001032;

class CombineResultCodes : public ::testing::TestWithParam<Combination> {};

TEST_P(CombineResultCodes, FollowsTheCombinationTable) {
    const Combination& c = GetParam();
    EXPECT_EQ(combineResultCodes(c.soFar, c.next), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CombineResultCodes,
                         ::testing::Values(
                             // 0 takes any code.
                             Combination{kOk, kOk, kOk}, Combination{kOk, kRecorded, kRecorded},
                             Combination{kOk, kWeak, kWeak}, Combination{kOk, kInternal, kInternal},
                             // The weak continuable code yields to any code but 0.
                             Combination{kWeak, kOk, kWeak}, Combination{kWeak, kWeak, kWeak},
                             Combination{kWeak, kRecorded, kRecorded}, Combination{kWeak, kFatal, kFatal},
                             // Recorded errors yield to any code but 0 and the weak one.
                             Combination{kRecorded, kOk, kRecorded}, Combination{kRecorded, kWeak, kRecorded},
                             Combination{kRecorded, kRecorded, kRecorded},
                             Combination{kRecorded, kFatal, kFatal},
                             // A code that ends the run stands.
                             Combination{kFatal, kOk, kFatal}, Combination{kFatal, kRecorded, kFatal},
                             Combination{kFatal, kInternal, kFatal}));

TEST(IsContinuable, OnlyTheThreeContinuableCodes) {
    EXPECT_TRUE(isContinuable(kOk));
    EXPECT_TRUE(isContinuable(kRecorded));
    EXPECT_TRUE(isContinuable(kWeak));
    for (int code : {610001001, kFatal, kInternal, 610001865, 610501004, -1, 1}) {
        EXPECT_FALSE(isContinuable(code)) << code;
    }
}

}  // namespace
