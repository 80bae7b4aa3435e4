#pragma once

#include <cmath>

#include "plants/parts/PartDesign.h"

namespace greenmoot::artgen {

inline constexpr double kPi = 3.14159265358979323846;

// A point or direction on a painting, y downwards like the part designs.
struct Pt {
  double x = 0;
  double y = 0;
};

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline double dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline double lengthOf(Pt a) { return std::hypot(a.x, a.y); }
// A direction of length 1; straight up for a zero vector.
inline Pt unit(Pt a) {
  const double l = lengthOf(a);
  return l > 1e-9 ? a * (1.0 / l) : Pt{0, -1};
}
inline Pt normalOf(Pt dir) { return {-dir.y, dir.x}; }
inline Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }
inline Pt polar(double angle, double r) { return {std::cos(angle) * r, std::sin(angle) * r}; }
// The direction `degrees` away from straight up, clockwise.
inline Pt heading(double degrees) {
  const double r = degrees * kPi / 180.0;
  return {std::sin(r), -std::cos(r)};
}
inline Pt fromDesign(const DesignPoint& p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace greenmoot::artgen
