// The one premise of the estimates that no proof gives (docs/one_root.md): each kernel's seed of
// 1/sqrt(q), taken from its hardware instruction, stays within that instruction's documented
// error, here, on the processor that runs the tests, as the kernel calls it. The proof
// (tests/proof/) covers every seed within that error; emulators choose their own precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "kernel_test.hpp"

namespace {

// |seed(q) sqrt(q) - 1| at most `bound`: VRSQRT14PD on q; VRSQRTPS on q rounded to float, so
// for q a float. Checked over every float of [1, 4), or over as many doubles drawn there; the
// seeds scale exactly by powers of 4, so two binades cover every exponent's parity and mantissa.
struct seed_premise {
  const char* kernel;
  const char* instruction;
  double bound;
  bool on_floats;
};
constexpr seed_premise premises[] = {{"avx512f", "VRSQRT14PD", 0x1p-14, false},
                                     {"avx2", "VRSQRTPS", 0x1.8p-12, true}};

class Seed : public Kernel {};

TEST_P(Seed, KeepsItsInstructionsDocumentedError) {
  const seed_premise* premise = nullptr;
  for (const seed_premise& p : premises) {
    premise = name() == p.kernel ? &p : premise;
  }
  ASSERT_NE(premise, nullptr) << name() << " estimates from a seed with no premise checked here";
  double worst = 0.0;
  double worst_q = 0.0;
  // The check's own two roundings are near 2^-53, far below either bound.
  const auto check = [&](double q) {
    const double error = std::fabs(GetParam().seed(q) * std::sqrt(q) - 1.0);
    worst_q = error > worst ? q : worst_q;
    worst = error > worst ? error : worst;
  };
  std::mt19937_64 draws(20261213);
  for (std::uint32_t i = 0; i < (1U << 24); ++i) {
    if (premise->on_floats) {
      const std::uint32_t bits = (127U << 23) + i;  // [1, 2), then [2, 4)
      float f = 0.0F;
      std::memcpy(&f, &bits, sizeof f);
      check(static_cast<double>(f));
    } else {
      const std::uint64_t draw = draws();
      const std::uint64_t bits = ((1023U + (draw & 1U)) << 52) | (draw >> 12);
      double q = 0.0;
      std::memcpy(&q, &bits, sizeof q);
      check(q);
    }
  }
  for (const double q : {1.0, std::nextafter(2.0, 0.0), 2.0, std::nextafter(4.0, 0.0)}) {
    check(q);
  }
  EXPECT_LE(worst, premise->bound)
      << premise->instruction << " at q = " << std::hexfloat << worst_q;
  std::cout << name() << ": " << premise->instruction << " reaches " << worst / premise->bound
            << " of its documented error\n";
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
