// Polygon length of the unit circle's first octant from the y axis: every operation rounded to
// binary64 on its own, in one fixed order, so that every build returns the same bits.
#include "octant_arc_length.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "binary64.hpp"
#include "octant_arc_length_kernels.hpp"

#if defined(__x86_64__) || defined(__i386__)
#define OCTANT_PI_X86 1
#include <immintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

// A build for the tests alone may name a function of its own that gives every seed instead of
// the hardware (tests/unit/seed_model_test.cpp); the shipped estimator never does.
#if defined(OCTANT_PI_SEED_MODEL)
double OCTANT_PI_SEED_MODEL(double q);
#endif
// A build for the benchmark may count the chords whose own roots the walk takes; the shipped
// estimator counts nothing.
#if !defined(OCTANT_PI_COUNT_ROOTS)
#define OCTANT_PI_COUNT_ROOTS(chords)
#endif

namespace {

// The walk along the arc: the last point reached, the abscissa before it, the running sum and
// how many chords are still to come. The sum's binade [sum_low, 2 sum_low) and half the
// spacing of doubles in it serve the kernels' exact shortcut for the sum; seed_trusted, whether
// the kernel may estimate chords' roots from its seed at all.
struct walk {
  double x;
  double y;
  double x_before;
  double sum;
  std::int32_t left;
  double sum_low;
  double sum_half_ulp;
  bool seed_trusted;
};

// The largest power of two not above x, for x > 0 and normal, which every abscissa and sum
// here is: the start of x's binade, in which doubles are binade(x) * 2^-52 apart. 0 for x = 0.
double binade(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  bits &= 0x7ff0000000000000U;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The sum's binade and half its spacing, after the sum has changed binade or may have.
void track_sum_binade(walk& w) {
  w.sum_low = binade(w.sum);
  w.sum_half_ulp = w.sum_low * 0x1p-53;
}

// sqrt(2)/2 divided by n: two separate roundings.
double step_for(std::int32_t n) {
  double step = std::sqrt(2.0) / 2.0;
  step = step / static_cast<double>(n);
  return step;
}

walk start(std::int32_t n) {
  walk w{};
  w.x = 0.0;
  w.y = std::sqrt(1.0 - unfused(w.x * w.x));  // exactly 1
  w.left = n;
  track_sum_binade(w);
  return w;
}

// One chord, exactly as the polygon is defined: the next abscissa by addition (never k * step:
// the accumulated rounding shows in the last printed digits), its ordinate, the chord's length,
// added to the running sum in increasing x.
void add_chord(walk& w, double step) {
  const double x_prev = w.x;
  const double y_prev = w.y;
  const double x = x_prev + step;
  const double y = std::sqrt(1.0 - unfused(x * x));
  const double dx = x - x_prev;
  const double dy = y - y_prev;
  OCTANT_PI_COUNT_ROOTS(1);
  w.sum = std::sqrt(unfused(dx * dx) + unfused(dy * dy)) + w.sum;
  w.x_before = x_prev;
  w.x = x;
  w.y = y;
  --w.left;
}

// 4^-k for k in 0..511, exactly.
double power_of_four(int k) {
  const std::uint64_t bits = static_cast<std::uint64_t>(1023 - 2 * k) << 52;
  double power = 0.0;
  std::memcpy(&power, &bits, sizeof power);
  return power;
}

}  // namespace

// 258 probes: 128 mantissas spread evenly over each of the binades [1, 2) and [2, 4), both
// parities of q's exponent, and the last double of each, each scaled by 4^-k, k from 10 to 32 in
// turn, over the binades of the chords' squares (2^-64 to 2^-18). The seed is judged against
// 1/sqrt(q) through seed(q) sqrt(q) - 1, whose two roundings, near 2^-53, are far below the bound.
bool octant_arc_length_seed_keeps_proven_error(double (*seed)(double q)) {
  for (int i = 0; i < 258; ++i) {
    const int j = i % 129;  // 0 to 127 spread evenly, 128 the binade's last double
    const double mantissa = j < 128 ? 1.0 + static_cast<double>(j) / 128.0 : 0x1.fffffffffffffp0;
    const double q = (i < 129 ? 1.0 : 2.0) * mantissa * power_of_four(10 + i % 23);
    const double error = seed(q) * std::sqrt(q) - 1.0;
    if (!(std::fabs(error) <= octant_arc_length_proven_seed_error)) {
      return false;  // NaN too
    }
  }
  return true;
}

namespace {

#if !defined(OCTANT_PI_X86)
// Every processor but x86: one chord after another, as the polygon is defined.
double serial_chord_sum(std::int32_t n) {
  const double step = step_for(n);
  walk w = start(n);
  while (w.left > 0) {
    add_chord(w, step);
  }
  return w.sum;
}
#endif

// The vector kernels: one source, chord_kernel.inc, compiled once per vector width of the
// processor after that width's pack helpers, in a file of their own for each instruction set.
#if defined(OCTANT_PI_X86)
#include "packs_x86.inc"
#elif defined(__aarch64__)
#include "packs_aarch64.inc"
#endif

// A kernel that runs wherever the rest of the build's code does: SSE2, as that code is compiled
// with -msse2 or refused for x87 (binary64.hpp), the one kernel of a build for its flags, and
// AArch64's Advanced SIMD, which every AArch64 processor has.
bool runs_with_the_build() { return true; }

// This build's kernels, widest first: under dispatch each width with its own test of the
// processor, else the one kernel of the build's flags, which runs wherever the build's code does.
// A constant table: no guard, no constructor, so nothing of the C++ run-time library is needed
// to read it, and it is complete before any constructor runs. A plain array, whose length
// follows the entries, also where the sources are compiled as C++14.
#if defined(OCTANT_PI_DISPATCH)
#define OCTANT_PI_RUNS(width) width##_runs
#else
#define OCTANT_PI_RUNS(width) runs_with_the_build
#endif
// NOLINTNEXTLINE(modernize-avoid-c-arrays)
constexpr octant_arc_length_kernel kernels[] = {
#if defined(OCTANT_PI_AVX512)
    avx512f::this_kernel(OCTANT_PI_RUNS(avx512f)),
#endif
#if defined(OCTANT_PI_AVX2_KERNEL)
    avx2::this_kernel(OCTANT_PI_RUNS(avx2)),
#endif
#if defined(OCTANT_PI_SSE2_KERNEL)
    sse2::this_kernel(runs_with_the_build),
#endif
#if defined(OCTANT_PI_NEON_KERNEL)
    neon::this_kernel(runs_with_the_build),
#endif
#if !defined(OCTANT_PI_X86)
    octant_arc_length_kernel{"serial", runs_with_the_build, serial_chord_sum, nullptr, nullptr},
#endif
};
#undef OCTANT_PI_RUNS

// The first kernel of the list that runs here: the widest.
const octant_arc_length_kernel& chosen_kernel() {
  const auto* const widest =
      std::find_if(std::begin(kernels), std::end(kernels),
                   [](const octant_arc_length_kernel& k) { return k.runs_here(); });
  // The last kernel runs wherever the build's code does, so one is always found.
  return widest != std::end(kernels) ? *widest : kernels[0];
}

}  // namespace

// cppcheck-suppress unusedFunction ; for the tests and the benchmark
octant_arc_length_kernel_list octant_arc_length_kernels() {
  return {kernels, sizeof kernels / sizeof kernels[0]};
}

double octant_arc_length(std::int32_t n) {
  if (n < 1) {
    return 0.0;  // no chord; the step would divide by zero or be negative
  }
  return chosen_kernel().chord_sum(n);
}

// cppcheck-suppress unusedFunction ; for the tests and the benchmark
const char* octant_arc_length_path() { return chosen_kernel().name; }
