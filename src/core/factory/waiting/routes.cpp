#pragma once

#include "core/factory/routes/route.h"
#include "core/not_yet_available.h"

// What the rows of the areas that are not built yet answer.

inline HRESULT KxAwaitPaths(const KxObjectRequest&) {
  return KxNotYetAvailable("paths");
}

inline HRESULT KxAwaitFeaturePatterns(const KxObjectRequest&) {
  return KxNotYetAvailable("feature patterns");
}

inline HRESULT KxAwaitSheetMetal(const KxObjectRequest&) {
  return KxNotYetAvailable("sheet metal");
}

inline HRESULT KxAwaitSketches3d(const KxObjectRequest&) {
  return KxNotYetAvailable("3D sketches");
}

inline HRESULT KxAwaitAssemblyConstraints(const KxObjectRequest&) {
  return KxNotYetAvailable("assembly constraints");
}

inline HRESULT KxAwaitOccurrencePatterns(const KxObjectRequest&) {
  return KxNotYetAvailable("occurrence patterns");
}

inline HRESULT KxAwaitComponents(const KxObjectRequest&) {
  return KxNotYetAvailable("components");
}

inline HRESULT KxAwaitUnderlays(const KxObjectRequest&) {
  return KxNotYetAvailable("underlays");
}

inline HRESULT KxAwaitModelStates(const KxObjectRequest&) {
  return KxNotYetAvailable("model states");
}

inline HRESULT KxAwaitTableDrivenDefinitions(const KxObjectRequest&) {
  return KxNotYetAvailable("table-driven definitions");
}

inline HRESULT KxAwaitAnnotations(const KxObjectRequest&) {
  return KxNotYetAvailable("annotations");
}
