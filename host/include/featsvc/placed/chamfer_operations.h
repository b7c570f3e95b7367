#pragma once

#include <array>
#include <string>
#include <vector>

#include "dsgmodel/features/placed/chamfer.h"
#include "dsgmodel/features/placed/edge_stop_state.h"
#include "featsvc/feature_value.h"
#include "objpaths/pathed_object.h"

// A stretch of a chamfer's edges as a client gives it: the edges, and for each of the three
// lengths an expression or else a value in database units, and whether it came as an expression.
// The length that the mode derives is worked out from the chain. Where the chamfer's edges are
// given, the one of them that the chain starts with comes too, as it was given; this host keeps the
// chain by its edges alone.
struct KxEdgeStopStateInput {
  std::vector<MIxEDGE> edges;
  FBxPathedObject pathedEdge;
  std::array<std::wstring, 3> texts;
  std::array<double, 3> values = {};
  std::array<bool, 3> userModified = {};
};

// What a chamfer is made of. The edges are edges of one part's bodies; the face, where the kind
// takes one, is a face of the body of the first edge.
struct KxChamferInput {
  std::vector<FBxPathedObject> edges;
  FBxPathedObject face;
  KxFeatureValue first;   // The distance, or the first distance.
  KxFeatureValue second;  // The angle, or the second distance.
  bool smoothChain = false;
  bool distanceOption = false;
  bool option = false;
  std::vector<KxEdgeStopStateInput> stops;
};

// Makes and edits chamfers. A distance must be above 0 and an angle between 0 and 180 degrees,
// else E_INVALIDARG, as for edges that are none or of several parts, and a face that the first
// edge does not bound.
class IKxChamferOperations {
 public:
  virtual ~IKxChamferOperations() = default;

  virtual HRESULT CreateDistanceChamfer(const KxChamferInput& input, RDxFeature*& chamfer) = 0;
  virtual HRESULT CreateDistanceAndAngleChamfer(const KxChamferInput& input,
                                                RDxFeature*& chamfer) = 0;
  virtual HRESULT CreateTwoDistancesChamfer(const KxChamferInput& input, RDxFeature*& chamfer) = 0;

  // Gives a chamfer a kind (a ChamferTypeEnum) and the input. No edges, no face or no stretches
  // keep those that it has; a number without a text that equals the present value keeps its
  // expression. `code` is the PartialChamferLengthModeEnum of the stretches given.
  virtual HRESULT EditChamfer(RDxFeature& chamfer, LONG type, const KxChamferInput& input,
                              LONG code) = 0;

  // Appends stretches to the chamfer's, and gives them all the length that `mode` derives.
  virtual HRESULT AddStopStates(RDxFeature& chamfer,
                                const std::vector<KxEdgeStopStateInput>& states, LONG mode) = 0;
  // A length of a stretch, by the name of its parameter; E_FAIL for a derived one.
  virtual HRESULT SetStopLength(RDxFeature& chamfer, const std::wstring& name,
                                const std::wstring& text) = 0;
  virtual HRESULT RemoveStopState(RDxFeature& chamfer, RDxEdgeStopState& state) = 0;
};
