// The estimator built with every one-root kernel's seed replaced by Arm's reciprocal square-root
// estimate alone (FRSQRTE, about 8 bits, without the Newton step that the AArch64 kernel takes),
// as an x86 translator may give for VRSQRT14PD and VRSQRTPS: each kernel's check must refuse
// it, no chunk may then be estimated (so no seed is taken beyond the check's probes), and every
// bit must stay that of the independent values.
#include <gtest/gtest.h>

#include "bits.hpp"
#include "expected_values.hpp"
#include "frsqrte.hpp"
#include "kernel_test.hpp"

namespace {

int seeds_taken = 0;

}  // namespace

double arm_rsqrt_estimate(double q) {
  ++seeds_taken;
  return frsqrte(q);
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
