#pragma once

#include <QPointF>

#include <array>
#include <cmath>
#include <ostream>

namespace zav::frames::drawing::testing {

// Where the moving parts stand in the eighteen frames, to 0.1 px: the
// piston pins (on the axis), the crank pins, the inclination of both rods to
// the axis, the crowns, and the gap between them (right crown less left).
struct Positions {
  int k{};
  double leftPinX{}, rightPinX{};
  QPointF leftCrankPin, rightCrankPin;
  double inclinationDeg{};
  double leftCrownX{}, rightCrownX{}, crownGap{};
};

inline constexpr std::array<Positions, 18> PositionsTable{{
    {0, 95.7, 904.5, {212.1, 205.2}, {788.2, 205.2}, 0.0, 402.7, 597.8, 195.1},
    {1, 99.4, 900.8, {214.7, 220.5}, {785.5, 190.0}, 7.5, 405.8, 594.4, 188.6},
    {2, 109.8, 890.3, {222.7, 233.9}, {777.6, 176.5}, 14.3, 416.6, 583.7, 167.1},
    {3, 124.7, 875.5, {234.3, 244.1}, {765.7, 166.5}, 19.5, 431.4, 568.8, 137.4},
    {4, 141.5, 859.0, {249.0, 249.1}, {751.2, 161.5}, 22.2, 447.7, 552.4, 104.7},
    {5, 156.9, 843.5, {264.6, 249.1}, {735.5, 161.6}, 22.2, 463.5, 536.4, 72.9},
    {6, 169.7, 830.6, {279.1, 244.0}, {721.2, 166.5}, 19.5, 475.9, 524.4, 48.5},
    {7, 178.5, 821.7, {291.1, 233.9}, {709.2, 176.4}, 14.3, 484.7, 515.5, 30.8},
    {8, 183.5, 816.6, {298.8, 220.6}, {701.4, 189.9}, 7.6, 490.0, 510.3, 20.3},
    {9, 185.3, 815.1, {301.5, 205.2}, {698.6, 205.1}, 0.0, 491.6, 508.5, 16.9},
    {10, 183.5, 816.6, {298.8, 189.8}, {701.3, 220.6}, 7.6, 490.0, 510.3, 20.3},
    {11, 178.4, 821.7, {291.1, 176.7}, {709.2, 233.9}, 14.2, 484.7, 515.5, 30.8},
    {12, 169.6, 830.7, {279.1, 166.5}, {721.1, 243.9}, 19.5, 475.9, 524.4, 48.5},
    {13, 156.9, 843.4, {264.5, 161.5}, {735.5, 249.0}, 22.1, 463.5, 536.4, 72.9},
    {14, 141.5, 858.9, {248.8, 161.4}, {751.2, 248.9}, 22.2, 447.7, 552.4, 104.7},
    {15, 124.8, 875.5, {234.3, 166.5}, {765.7, 244.0}, 19.5, 431.4, 568.8, 137.4},
    {16, 109.7, 890.3, {222.4, 176.6}, {777.6, 233.9}, 14.2, 416.6, 583.7, 167.1},
    {17, 99.4, 900.8, {214.7, 189.8}, {785.6, 220.5}, 7.6, 405.8, 594.4, 188.6},
}};

inline void PrintTo(const Positions& row, std::ostream* out) { *out << "frame " << row.k; }

// A value rounded as the table gives it.
inline double AsInTable(double v) { return std::round(v * 10.0) / 10.0; }

// How near the placement rules, so rounded, come to the table: within
// 0.4 px (or degrees).
inline constexpr double TablePx = 0.4 + 1e-9;

// The crown gap column departs further, by 0.5 px in frames 0, 5 and 13: its
// steps disagree with those of the piston pins by as much (6.5 px from
// frame 0 to 1 against 7.4 px for the two pins together), which no rigid
// piston can follow.
inline constexpr double GapPx = 0.5 + 1e-9;

}  // namespace zav::frames::drawing::testing
