#pragma once
// Small integer helpers.
#include <cstdint>

namespace gw {

struct MyCalcUtil {
  // a multiplied by itself until b factors are used; a itself for b of 1 or less. Products wrap
  // around in 32 bits instead of overflowing.
  static int CalcIntPow(int a, int b);
  // Number of decimal digits of the value's magnitude; 0 for 0.
  static int CalcDigit(int value);
  static int CalcDigit(int64_t value);
};

}  // namespace gw
