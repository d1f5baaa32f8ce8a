// The estimator built with every one-root kernel's seed replaced by a model of Arm's reciprocal
// square-root estimate (FRSQRTE, 8 bits), as an x86 translator may give for VRSQRT14PD and
// VRSQRTPS: each kernel's check must refuse it, no chunk may then be estimated (so no seed is
// taken beyond the check's probes), and every bit must stay that of the independent values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bits.hpp"
#include "expected_values.hpp"
#include "kernel_test.hpp"

namespace {

int seeds_taken = 0;

}  // namespace

// q = m 2^e, m in [1, 2): 1/sqrt at the midpoint of m's cell among 2^7 cells of [1, 2) for an
// even e, 2^8 for an odd one, rounded to 8 significant bits.
double arm_rsqrt_estimate(double q) {
  ++seeds_taken;
  int e = 0;
  const double m = 2.0 * std::frexp(q, &e);
  const int exponent = e - 1;
  const double cells = (exponent & 1) == 0 ? 128.0 : 256.0;
  const double middle = 1.0 + (std::floor((m - 1.0) * cells) + 0.5) / cells;
  const double estimate = 1.0 / std::sqrt(std::ldexp(middle, exponent));
  int estimate_exponent = 0;
  const double fraction = std::frexp(estimate, &estimate_exponent);
  return std::ldexp(std::round(fraction * 256.0) / 256.0, estimate_exponent);
}

namespace {

class CoarseSeed : public Kernel {};

TEST_P(CoarseSeed, IsRefusedAndNoChunkIsEstimated) {
  ASSERT_FALSE(octant_arc_length_seed_keeps_proven_error(arm_rsqrt_estimate));
  seeds_taken = 0;
  for (const expected_value& e : expected_values) {
    EXPECT_EQ(hex_of(estimate(e.n)), hex(e.bits)) << name() << ", n = " << e.n;
  }
  // The first walk judges the seed on at most 258 probes; no walk takes one after that.
  EXPECT_LE(seeds_taken, 258) << name() << " estimated chunks with a seed that it refused";
}

INSTANTIATE_TEST_SUITE_P(Every, CoarseSeed, testing::ValuesIn(estimating_kernels()), kernel_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CoarseSeed);

}  // namespace
