#include "bench/app/startup/start_figures.h"

#include <algorithm>

namespace zav::bench {

Spread SpreadOf(std::vector<double> figures) {
  if (figures.empty()) {
    return {};
  }
  std::sort(figures.begin(), figures.end());
  return {figures[figures.size() / 2], figures.front(), figures.back()};
}

}  // namespace zav::bench
