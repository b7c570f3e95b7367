#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/body_sets.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/surfaces/mid_surface.h"

// The states of a mid-surface, whose template `RDxMidSurface` names. It keeps the thin solids
// that it reads, and its sheets are placeholders that this modeler cannot shape.
struct RDxMidSurfaceStates {
  static constexpr UTxGUID g_guid = RDxMidSurface::g_guidSrf;
  static constexpr RDxTemplate kTemplate = {RDxMidSurface::g_guidSrf, L"Mid Surface",
                                            kMidSurfaceFeatureObject, true, true};

  static constexpr RDxStateSlot<RDxBodyStateSet> kInputs = {0};
  static constexpr RDxStateSlot<RDxBodyStateSet> kResults = {1};
  // An assembly's takes bodies of the parts that its occurrences place: each is kept as one of its
  // faces, by the occurrence's path, and its own body set stays empty.
  static constexpr RDxStateSlot<RDxFaceSet> kOccurrenceInputs = {2};
};
