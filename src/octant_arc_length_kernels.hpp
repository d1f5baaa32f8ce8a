// The estimator's kernels, one per instruction set, for its tests and its benchmark to call each
// directly; the program calls octant_arc_length alone.
#pragma once

#include <cstddef>
#include <cstdint>

// One chord's root as a kernel estimates it instead of taking it (docs/one_root.md), from the
// square q of the chord and a seed r0 ~ 1/sqrt(q), in a walk whose step is d with the sum in
// [sum_low, 2 sum_low).
struct octant_arc_length_estimate {
  double estimate;  // c1 ~ sqrt(q)
  double rounded;   // r: c1 rounded to a multiple of 2^-52 sum_low
  double offset;    // off2 ~ 2 (sqrt(q) - r)
  double limit;     // the chord takes r where |offset| < limit; 0 where the walk takes roots
};

struct octant_arc_length_kernel {
  const char* name;  // as octant_arc_length_path() reports it: "avx512f", "avx2", "sse2", "neon",
                     // "serial"
  bool (*runs_here)();  // whether the processor and the operating system run its instructions
  double (*chord_sum)(std::int32_t n);  // octant_arc_length(n) for n >= 1, the same bits
  // For the kernels that estimate chords' roots, nullptr for the others: the seed as the kernel
  // takes it from its hardware, and one chord's estimate from a seed that the caller chooses.
  double (*seed)(double q);
  octant_arc_length_estimate (*estimate_chord)(double q, double r0, double d, double sum_low);
};

// The widest relative error of a seed of 1/sqrt(q) under which the one-root walk is proven
// (tests/proof/ reads it from here): |r0 sqrt(q) - 1| <= 2^-9.50015. Hardware seeds keep 2^-14
// (VRSQRT14PD), 2^-11.41 (VRSQRTPS on q rounded to float) and 2^-15.9 (FRSQRTE and one Newton
// step), but x86 translators choose their own precision.
constexpr double octant_arc_length_proven_seed_error = 0x1.6ap-10;

// Whether `seed` keeps that error on probes over the binades that the chords' squares take: each
// kernel that estimates asks this of its own seed once per process, and where the answer is no,
// it never estimates, so it takes every chord's root, with the same bits, only slower.
bool octant_arc_length_seed_keeps_proven_error(double (*seed)(double q));

// The kernels, in an array of the estimator's that lives as long as the program.
class octant_arc_length_kernel_list {
 public:
  octant_arc_length_kernel_list(const octant_arc_length_kernel* first, std::size_t size)
      : first_(first), size_(size) {}
  [[nodiscard]] const octant_arc_length_kernel* begin() const { return first_; }
  [[nodiscard]] const octant_arc_length_kernel* end() const { return first_ + size_; }

 private:
  const octant_arc_length_kernel* first_;
  std::size_t size_;
};

// This build's kernels, widest first: octant_arc_length takes the first that runs here.
octant_arc_length_kernel_list octant_arc_length_kernels();
