// Prints one "name value" line for each figure, or for those named as arguments.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string_view>

#include "figures.h"

namespace {

// The order here is the order of the printed lines.
constexpr Figures (*kAreas[])() = {
    DispatchFigures,
    SketchFigures,
    ParameterFigures,
    FeatureFigures,
    PathFigures,
    HoleFigures,
    PatternFigures,
    ClientFeatureFigures,
    Sketch3DFigures,
    SheetMetalFigures,
    AssemblyFigures,
    AnnotationFigures,
    DimensionFigures,
    OccurrencePatternFigures,
    AssemblyFeatureFigures,
    ComponentFigures,
    TableFigures,
    DwgFigures,
    PointCloudFigures,
};

// Odd, so that the sorted runs have a middle one: 5 / 2 is 2, the third of five.
constexpr size_t kRuns = 5;

// A run that throws ends its figure: the reason goes to stderr, stdout gets no line for it, and
// false lets main go on to the next.
bool Print(const Figure& figure) {
  try {
    std::array<double, kRuns> values;
    std::ranges::generate(values, figure.measure);
    std::ranges::sort(values);
    std::printf("%s %.3f\n", figure.name, values[kRuns / 2]);
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s cannot be measured: %s\n", figure.name, error.what());
    return false;
  }
}

}  // namespace

int main(int count, char** arguments) {
  const std::set<std::string_view> chosen(arguments + 1, arguments + count);
  bool isComplete = true;
  for (const auto area : kAreas) {
    // Calling area only lists its figures; the measuring waits for Print, so figures that were not
    // chosen cost no runs.
    for (const Figure& figure : area()) {
      if (chosen.empty() || chosen.contains(figure.name))
        isComplete &= Print(figure);
    }
  }
  return isComplete ? EXIT_SUCCESS : EXIT_FAILURE;
}
