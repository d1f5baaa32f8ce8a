// The one premise of the estimates that no proof gives (docs/one_root.md): each kernel's seed of
// 1/sqrt(q) stays within its instruction's documented error, here, on the processor that runs
// the tests, as the kernel calls it. Emulators choose their own precision for these instructions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <vector>

#include "kernel_test.hpp"

namespace {

class Seed : public Kernel {};

// |seed(q) sqrt(q) - 1|: VRSQRT14PD's documented bound 2^-14 (AVX-512) over 2^24 doubles drawn in
// [1, 4); VRSQRTPS's 1.5 * 2^-12 against q rounded to float (AVX2) over every float of [1, 4).
// The seeds scale exactly by powers of 4, so two binades hold every exponent's parity and
// mantissa. The check's own two roundings, near 2^-53, are far below either bound.
TEST_P(Seed, KeepsItsInstructionsDocumentedError) {
  const bool on_floats = name() == "avx2";
  ASSERT_TRUE(on_floats || name() == "avx512f") << name() << ": a seed with no premise checked";
  const double bound = on_floats ? 0x1.8p-12 : 0x1p-14;
  double worst = 0.0;
  double worst_q = 0.0;
  std::mt19937_64 draws(20261213);
  for (std::uint32_t i = 0; i < (1U << 24) + 2; ++i) {
    double q = i == 0 ? 1.0 : std::nextafter(4.0, 0.0);  // both ends, then the rest
    if (i >= 2 && on_floats) {
      const std::uint32_t bits = (127U << 23) + i - 2;  // [1, 2), then [2, 4)
      float f = 0.0F;
      std::memcpy(&f, &bits, sizeof f);
      q = static_cast<double>(f);
    } else if (i >= 2) {
      const std::uint64_t draw = draws();
      const std::uint64_t bits = ((1023U + (draw & 1U)) << 52) | (draw >> 12);
      std::memcpy(&q, &bits, sizeof q);
    }
    const double error = std::fabs(GetParam().seed(q) * std::sqrt(q) - 1.0);
    worst_q = error > worst ? q : worst_q;
    worst = error > worst ? error : worst;
  }
  EXPECT_LE(worst, bound) << name() << "'s seed at q = " << std::hexfloat << worst_q;
  std::cout << name() << "'s seed reaches " << worst / bound << " of its documented error\n";
}

std::vector<octant_arc_length_kernel> estimating_kernels() {
  std::vector<octant_arc_length_kernel> estimating;
  for (const octant_arc_length_kernel& kernel : octant_arc_length_kernels()) {
    if (kernel.seed != nullptr) {
      estimating.push_back(kernel);
    }
  }
  return estimating;
}

INSTANTIATE_TEST_SUITE_P(Every, Seed, testing::ValuesIn(estimating_kernels()), kernel_name);
// A build without such kernels (no x86, or one kernel without FMA) has no instance.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Seed);

}  // namespace
