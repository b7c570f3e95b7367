#pragma once

#include <functional>
#include <vector>

// A number that the benchmark prints. `measure` is one run; the median of several is reported.
struct Figure {
  const char* name;
  std::function<double()> measure;
};

using Figures = std::vector<Figure>;

// Each area has a file of figures, a line here and a row in main.cpp.
Figures DispatchFigures();
Figures SketchFigures();
Figures ParameterFigures();
Figures FeatureFigures();
Figures PathFigures();
Figures HoleFigures();
Figures PatternFigures();
Figures ClientFeatureFigures();
Figures Sketch3DFigures();
Figures SheetMetalFigures();
Figures AssemblyFigures();
Figures AnnotationFigures();
Figures DimensionFigures();
Figures OccurrencePatternFigures();
Figures AssemblyFeatureFigures();
Figures ComponentFigures();
Figures TableFigures();
Figures DwgFigures();
Figures PointCloudFigures();
