// A square-root floor (sqrt_floor.cpp), which the build compiles once per vector width of x86-64
// or AArch64 and code placement, each under its own name.
#pragma once

#include <cstdint>

double sqrt_floor(std::int64_t chords);
double one_root_floor(std::int64_t chords);
