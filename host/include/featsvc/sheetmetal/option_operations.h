#pragma once

#include <string>

#include "dsgmodel/feature.h"
#include "featsvc/feature_value.h"
#include "sheetmodel/options.h"
#include "sheetmodel/parent_features.h"

// A feature's bend options as clients give them: the four lengths, each a text that counts when it
// is not empty, else a number in database units, and the two choices by their codes.
struct KxBendOptionValues {
  KxFeatureValue reliefDepth;
  KxFeatureValue reliefWidth;
  KxFeatureValue minimumRemnant;
  KxFeatureValue transitionRadius;
  LONG bendTransition = kDefaultBendTransition;  // A BendTransitionTypeEnum.
  LONG reliefShape = kDefaultBendReliefType;     // A BendReliefTypeEnum.
};

// The corner relief of a flange's plate: its size, its type and, for the types that have one,
// its option, by their codes.
struct KxCornerReliefValues {
  KxFeatureValue size;
  LONG type = kDefaultCornerRelief;   // A CornerReliefTypeEnum.
  LONG option = kPlainTwoBendOption;  // A TwoBendIntersectionOptionEnum.
};

// The relief and transition of a corner seam, or of any feature that keeps its corner relief in
// states of its own, as one record to read, change and write back. Relief and bend transition
// types are the model's.
class CornerData {
 public:
  void SetUseDefaultReliefSettings(bool value) { useDefaultRelief_ = value; }
  // The corner follows the style no longer.
  void SetCornerReliefType(LONG type) {
    reliefType_ = type;
    useDefaultRelief_ = false;
  }
  // A text in the document's units.
  void SetCornerReliefSize(const std::wstring& size) { reliefSize_ = size; }
  void SetUseDefaultTransitionSettings(bool value) { useDefaultTransition_ = value; }
  void SetTransitionRadius(const std::wstring& radius) { transitionRadius_ = radius; }
  void SetBendTransitionType(LONG type) { bendTransition_ = type; }

  bool GetUseDefaultReliefSettings() const { return useDefaultRelief_; }
  LONG GetCornerReliefType() const { return reliefType_; }
  const std::wstring& GetCornerReliefSize() const { return reliefSize_; }
  bool GetUseDefaultTransitionSettings() const { return useDefaultTransition_; }
  const std::wstring& GetTransitionRadius() const { return transitionRadius_; }
  LONG GetBendTransitionType() const { return bendTransition_; }
  // A corner of the second family, whose reliefs have no size.
  bool IsTervokCorner() const { return secondFamily_; }

 private:
  friend class KxOptionEditor;

  bool useDefaultRelief_ = true;
  LONG reliefType_ = kMBxPlainRelief;
  std::wstring reliefSize_;
  bool useDefaultTransition_ = true;
  std::wstring transitionRadius_;
  LONG bendTransition_ = 0;
  bool secondFamily_ = false;
};

// Edits the options of features that are there, one transaction each. E_INVALIDARG for a code
// out of range or a text that is no length; E_FAIL for a feature that is gone or that has no such
// options; the model is then unchanged.
class IKxOptionOperations {
 public:
  virtual ~IKxOptionOperations() = default;

  // Of a bend, a fold, a hem or any feature that keeps bend options.
  virtual HRESULT SetBendOptions(RDxFeature& feature, const KxBendOptionValues& values) = 0;
  // Of the plate of the flange or contour flange.
  virtual HRESULT SetFlangeCornerRelief(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                                        const KxCornerReliefValues& values) = 0;
  virtual HRESULT GetCornerData(RDxFeature& feature, CornerData& data) = 0;
  virtual HRESULT SetCornerData(RDxFeature& feature, const CornerData& data) = 0;
};

// What a feature that is being made takes of its options, within the caller's transaction. A
// default choice follows the active style, whose values it takes meanwhile.
KX_HOST_API HRESULT KxWriteBendOptions(RDxFeature& feature, const KxBendOptionValues& values);
// Only the transition: a corner seam has no bend relief.
KX_HOST_API HRESULT KxWriteTransitionOptions(RDxFeature& feature, const KxBendOptionValues& values);
KX_HOST_API HRESULT KxWriteCornerRelief(RDxFeature& plate, const KxCornerReliefValues& values);
// The corner relief that a feature keeps in its own states, as a corner seam does.
KX_HOST_API HRESULT KxWriteOwnCornerRelief(RDxFeature& feature, const KxCornerReliefValues& values,
                                           bool secondFamily);
