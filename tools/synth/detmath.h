#pragma once
// Deterministic maths for the synthesiser. Only +, -, *, /, floor and ldexp/frexp are used,
// which IEEE 754 defines exactly, so the same score renders to the same samples on every
// compiler and C library (the library is built with -ffp-contract=off so nothing is fused).
#include <cmath>

namespace synth::det {

inline constexpr double kPi = 3.14159265358979323846;

// sin(2*pi*x) for any x.
inline double Sin2Pi(double x) {
  x -= std::floor(x + 0.5);  // [-0.5, 0.5)
  // Fold into [-0.25, 0.25] using sin(pi - a) = sin(a).
  if (x > 0.25) x = 0.5 - x;
  if (x < -0.25) x = -0.5 - x;
  const double a = 2.0 * kPi * x;  // |a| <= pi/2
  const double a2 = a * a;
  // Taylor series to a^15; the error is below 1e-11 on [-pi/2, pi/2].
  double p = -1.0 / 1307674368000.0;
  p = p * a2 + 1.0 / 6227020800.0;
  p = p * a2 - 1.0 / 39916800.0;
  p = p * a2 + 1.0 / 362880.0;
  p = p * a2 - 1.0 / 5040.0;
  p = p * a2 + 1.0 / 120.0;
  p = p * a2 - 1.0 / 6.0;
  p = p * a2 + 1.0;
  return a * p;
}

inline double Cos2Pi(double x) { return Sin2Pi(x + 0.25); }

// 2^x.
inline double Exp2(double x) {
  if (x < -1000.0) return 0.0;
  if (x > 1000.0) x = 1000.0;
  const double n = std::floor(x);
  const double f = (x - n) * 0.69314718055994530942;  // ln 2 * frac, in [0, ln 2)
  // e^f by Taylor series to f^13 (error below 1e-13 for f < 0.7).
  double p = 1.0 / 6227020800.0;
  p = p * f + 1.0 / 479001600.0;
  p = p * f + 1.0 / 39916800.0;
  p = p * f + 1.0 / 3628800.0;
  p = p * f + 1.0 / 362880.0;
  p = p * f + 1.0 / 40320.0;
  p = p * f + 1.0 / 5040.0;
  p = p * f + 1.0 / 720.0;
  p = p * f + 1.0 / 120.0;
  p = p * f + 1.0 / 24.0;
  p = p * f + 1.0 / 6.0;
  p = p * f + 0.5;
  p = p * f + 1.0;
  p = p * f + 1.0;
  return std::ldexp(p, static_cast<int>(n));
}

// log2(x) for x > 0.
inline double Log2(double x) {
  if (!(x > 0.0)) return -1000.0;
  int e = 0;
  double m = std::frexp(x, &e);  // m in [0.5, 1)
  m *= 2.0;
  e -= 1;  // x = m * 2^e, m in [1, 2)
  // ln m = 2 atanh(s), s = (m-1)/(m+1) <= 1/3.
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  double p = 1.0 / 27.0;
  for (int k = 25; k >= 1; k -= 2) p = p * s2 + 1.0 / k;
  const double ln = 2.0 * s * p;
  return e + ln * 1.44269504088896340736;
}

inline double DbToGain(double db) { return Exp2(db / 20.0 * 3.32192809488736234787); }
inline double GainToDb(double g) { return g > 0.0 ? 20.0 * Log2(g) / 3.32192809488736234787 : -1000.0; }

// Frequency of a MIDI note number (69 = A4 = 440 Hz), fractional notes allowed.
inline double NoteHz(double note) { return 440.0 * Exp2((note - 69.0) / 12.0); }

}  // namespace synth::det
