#include "core/my_calc_util.h"

namespace gw {
namespace {
int DigitsOf(uint64_t magnitude) {
  int digits = 0;
  while (magnitude != 0) {
    magnitude /= 10;
    ++digits;
  }
  return digits;
}
}  // namespace

int MyCalcUtil::CalcIntPow(int a, int b) {
  if (b <= 1) return a;
  // Square-and-multiply on unsigned values: the same result as b − 1 wrapping multiplications.
  uint32_t base = static_cast<uint32_t>(a);
  uint32_t result = 1;
  for (uint32_t e = static_cast<uint32_t>(b); e != 0; e >>= 1) {
    if (e & 1u) result *= base;
    base *= base;
  }
  return static_cast<int>(result);
}

int MyCalcUtil::CalcDigit(int value) { return CalcDigit(static_cast<int64_t>(value)); }

int MyCalcUtil::CalcDigit(int64_t value) {
  // Negate as unsigned so that the most negative value has a magnitude too.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return DigitsOf(magnitude);
}

}  // namespace gw
