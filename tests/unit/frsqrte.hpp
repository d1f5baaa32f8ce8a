// Arm's FRSQRTE on a positive normal binary64 as the architecture defines it (without
// FEAT_RPRES), apart from tests/proof/frsqrte_cells.py: about 8 bits of 1/sqrt(q).
#pragma once

#include <cstdint>
#include <cstring>

inline double frsqrte(double q) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &q, sizeof bits);
  const std::uint64_t exponent = bits >> 52;
  std::uint64_t a = exponent % 2 == 0 ? (256 | (bits >> 44 & 0xff)) : (128 | (bits >> 45 & 0x7f));
  a = a < 256 ? a * 2 + 1 : ((a >> 1 << 1) + 1) * 2;
  std::uint64_t b = 512;
  while (a * (b + 1) * (b + 1) < (std::uint64_t{1} << 28)) {
    ++b;
  }
  bits = (3068 - exponent) / 2 << 52 | ((b + 1) / 2 & 0xff) << 44;
  std::memcpy(&q, &bits, sizeof q);
  return q;
}
