// Tests run at each of the two screen depths that drawing must work at: 32
// bits per pixel (4 bytes, where the pixel tests read frames) and 16.
#ifndef BOTH_DEPTHS_H
#define BOTH_DEPTHS_H

#include <string>

#include <gtest/gtest.h>

inline auto both_depths() { return ::testing::Values(32, 16); }

inline std::string depth_name(const ::testing::TestParamInfo<int>& info)
{
    return std::to_string(info.param) + "bpp";
}

// For a suite whose parameter is the depth.
#define INSTANTIATE_AT_BOTH_DEPTHS(suite) INSTANTIATE_TEST_SUITE_P(Depths, suite, both_depths(), depth_name)

#endif
