// The independent values (tests/data/make_expected.py), as the build turns expected_bits.txt
// into the table expected_bits.inc: {n, bits of octant_arc_length(n)}.
#pragma once

#include <cstdint>

struct expected_value {
  std::int32_t n;
  std::uint64_t bits;
};

inline constexpr expected_value expected_values[] = {
#include "expected_bits.inc"
};
