#pragma once

#include "dsgmodel/features/sheetmetal/lofted_flange.h"
#include "dsgmodel/profile/loop3.h"
#include "featsvc/feature_value.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"

// All that makes a lofted flange. Its paths are chains of curves of sketches of the part.
struct KxLoftedFlangeValues {
  const RDxLoop3* profileOne = nullptr;
  const RDxLoop3* profileTwo = nullptr;
  LONG operation = kJoinOperation;  // A FeatureOperationEnum; only for a new one.
  RDxBodies bodies;                 // Those that it joins; only for a new one.
  LONG offsetDirection = kDefaultExtentDirection;
  KxFeatureValue bendRadius;
  KxFeatureValue typeValue;  // Only for the kinds that have a value.
  bool typeOption = false;
  LONG type = kLoftedFlangeWithoutValue;  // A LoftedFlangeTypeEnum.
  // With the flag set it unfolds by the part's unfold method; else by `unfoldStyle`.
  bool unfoldMethodNotSet = true;
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;
  // A style of its own for the body that it starts; null for the part's.
  MBxSheetMetalRuleStyle* style = nullptr;
};

// Makes and edits lofted flanges, each call one transaction. E_INVALIDARG for a code out of range,
// a path that is no chain of one sketch of the part, a bend radius or a value not above 0, and a
// kind with a value that has none; the model is then unchanged.
class IKxLoftedFlangeOperations {
 public:
  virtual ~IKxLoftedFlangeOperations() = default;

  virtual HRESULT CreateLoftedFlange(const KxLoftedFlangeValues& values,
                                     MBxLoftedFlangeFeature*& flange) = 0;
  // Null for the part's unfold method.
  virtual HRESULT SetLoftedFlangeUnfoldStyle(MBxLoftedFlangeFeature& flange,
                                             MBxSheetMetalUnfoldStyle* style) = 0;
  // The first path, or the second.
  virtual HRESULT SetLoftedFlangeProfile(MBxLoftedFlangeFeature& flange, const RDxLoop3& path,
                                         bool first) = 0;
  virtual HRESULT SetLoftedFlangeTypeOption(MBxLoftedFlangeFeature& flange, bool option) = 0;
  virtual HRESULT SetLoftedFlangeOffsetDirection(MBxLoftedFlangeFeature& flange,
                                                 LONG direction) = 0;
  // A kind with a value keeps the one that it has when none is given.
  virtual HRESULT SetLoftedFlangeType(MBxLoftedFlangeFeature& flange, LONG type,
                                      const KxFeatureValue& value) = 0;
  // All but the operation and the bodies.
  virtual HRESULT ModifyLoftedFlange(MBxLoftedFlangeFeature& flange,
                                     const KxLoftedFlangeValues& values) = 0;
};
