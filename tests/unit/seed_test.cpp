// The one premise of the estimates that no proof gives (docs/one_root.md): each kernel's seed of
// 1/sqrt(q) stays within its instruction's documented error, here, on the processor that runs
// the tests, as the kernel calls it. Emulators choose their own precision for these instructions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "bits.hpp"
#include "frsqrte.hpp"
#include "kernel_test.hpp"

namespace {

class Seed : public Kernel {};

// AArch64 defines FRSQRTE bit for bit (frsqrte.hpp) and FRSQRTS as (3 - a b) / 2 rounded once:
// the kernel's seed must be exactly both, at both ends and the middle of every cell of the
// estimate, over the binades of the chords' squares.
void expect_the_architectures_estimate_and_step(const octant_arc_length_kernel& kernel) {
  const std::uint64_t half = std::uint64_t{1} << 43;  // half a cell
  for (std::uint64_t cell = (1023 - 64) * (half << 9); cell < 1025 * (half << 9);
       cell += 2 * half) {
    for (const std::uint64_t bits : {cell, cell | half, cell + 2 * half - 1}) {
      double q = 0.0;
      std::memcpy(&q, &bits, sizeof q);
      const double r = frsqrte(q);
      const double product = q * r;
      const double step = std::fma(-product, r, 3.0) / 2.0;  // one rounding; halving is exact
      ASSERT_EQ(hex_of(kernel.seed(q)), hex_of(r * step)) << "q = " << std::hexfloat << q;
    }
  }
}

// |seed(q) sqrt(q) - 1|: VRSQRT14PD's documented bound 2^-14 (AVX-512) over 2^24 doubles drawn in
// [1, 4); VRSQRTPS's 1.5 * 2^-12 against q rounded to float (AVX2) over every float of [1, 4).
// The seeds scale exactly by powers of 4, so two binades hold every exponent's parity and
// mantissa. The check's own two roundings, near 2^-53, are far below either bound.
TEST_P(Seed, KeepsItsInstructionsDocumentedError) {
  if (name() == "neon") {
    expect_the_architectures_estimate_and_step(GetParam());
    return;
  }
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

INSTANTIATE_TEST_SUITE_P(Every, Seed, testing::ValuesIn(estimating_kernels()), kernel_name);
// A build without such kernels (no x86, or one kernel without FMA) has no instance.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Seed);

// The check that a kernel makes of its own seed where it runs, before it estimates, fed seeds
// chosen here: coarse ones, such as an x86 translator may give, and the documented ones.
double exact(double q) { return 1.0 / std::sqrt(q); }
double off_where(double q, bool off) { return off ? exact(q) * (1.0 + 0x1p-8) : exact(q); }
double truncated_to_8_bits(double q) {
  double seed = exact(q);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  bits &= ~((std::uint64_t{1} << 44) - 1);
  std::memcpy(&seed, &bits, sizeof seed);
  return seed;
}
double off_on_a_tenth_of_the_mantissas(double q) {
  int exponent = 0;
  const double mantissa = std::frexp(q, &exponent);
  return off_where(q, mantissa >= 0.75 && mantissa < 0.8);
}
// Off on a part of what the probes cover: one parity of q's exponent, the binade's last doubles,
// the smallest squares.
double off_on_even_exponents(double q) { return off_where(q, std::ilogb(q) % 2 == 0); }
double off_on_odd_exponents(double q) { return off_where(q, std::ilogb(q) % 2 != 0); }
double off_at_the_binades_end(double q) {
  return off_where(q, std::scalbn(q, -std::ilogb(q)) > 2.0 - 0x1p-20);
}
double off_below_2_to_the_50(double q) { return off_where(q, q < 0x1p-50); }
double just_past_the_bound(double q) {
  return exact(q) * (1.0 - octant_arc_length_proven_seed_error * (1.0 + 0x1p-20));
}
double not_a_number(double /*q*/) { return std::numeric_limits<double>::quiet_NaN(); }
double at_vrsqrt14pd_bound(double q) { return exact(q) * (1.0 + 0x1p-14); }
double at_vrsqrtps_bound(double q) { return exact(q) * (1.0 - 0x1.802p-12); }

TEST(SeedCheck, RefusesCoarseSeedsAndAcceptsTheDocumentedOnes) {
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(truncated_to_8_bits));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(off_on_a_tenth_of_the_mantissas));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(off_on_even_exponents));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(off_on_odd_exponents));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(off_at_the_binades_end));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(off_below_2_to_the_50));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(just_past_the_bound));
  EXPECT_FALSE(octant_arc_length_seed_keeps_proven_error(not_a_number));
  EXPECT_TRUE(octant_arc_length_seed_keeps_proven_error(at_vrsqrt14pd_bound));
  EXPECT_TRUE(octant_arc_length_seed_keeps_proven_error(at_vrsqrtps_bound));
}

}  // namespace
