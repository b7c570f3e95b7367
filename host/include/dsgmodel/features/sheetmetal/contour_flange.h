#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/features/swept/sweep.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/contour_flange.h"
#include "sheetmodel/styles.h"

// What a contour flange generates and keeps its inputs in: sheet thickened from an open path,
// with bends at the path's corners. It keeps what it follows and how, and shapes nothing.
struct MBxContourFlange {
  static constexpr UTxGUID g_guid = KxGuid("5D0E8C41-2B7A-4F96-A3E1-7C94B1D2E605");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Contour Flange Sheet",
                                            kContourFlangeFeatureObject};

  static constexpr RDxStateSlot<RDxPath> kPath = {0};
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {1};
  static constexpr RDxStateSlot<bool> kAutoMiter = {2};
  static constexpr RDxStateSlot<RDxReal> kGapSize = {3};
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {4};
  static constexpr RDxStateSlot<bool> kBendExtendAligned = {5};
  // The straight edges that a flange pushed out of its path's plane runs along.
  static constexpr RDxStateSlot<RDxEdgeSet> kDistanceExtentEdges = {6};
  static constexpr RDxStateSlot<bool> kDistanceMode = {7};
  // Its own extent: a PartFeatureExtentEnum, and the values of that kind.
  static constexpr RDxStateSlot<LONG> kExtentType = {8};
  static constexpr RDxStateSlot<RDxReal> kDistance = {9};
  static constexpr RDxStateSlot<RDxReal> kSecondDistance = {10};
  static constexpr RDxStateSlot<LONG> kDistanceDirection = {11};
  static constexpr RDxStateSlot<bool> kAsymmetric = {12};
  static constexpr RDxStateSlot<RDxReal> kWidth = {13};
  static constexpr RDxStateSlot<RDxReal> kOffset1 = {14};
  static constexpr RDxStateSlot<RDxReal> kOffset2 = {15};
  // The unfold method of its own; none while it unfolds as the part does.
  static constexpr RDxStateSlot<MBxSheetMetalUnfoldStyle> kUnfoldStyle = {16};
  // The edges that it runs along, in edge mode.
  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {17};
};
