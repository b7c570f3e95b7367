#pragma once

#include "core/automation.h"
#include "featsvc/sheetmetal/flange_operations.h"
#include "features/sheetmetal/flange_definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/options/corner_options.h"
#include "idl/features/sheetmetal/flange_definition.h"

// A flange that a client describes before adding it: it holds every value, with the defaults of
// the part's style and unfold method, and its edge sets. Nothing of the model is made until the
// collection adds it or a flange takes it as its definition; it can serve several.
class CKxTransientFlangeDefinition final
    : public KxAutomation<CKxTransientFlangeDefinitionBase, FlangeDefinition> {
 public:
  // By an angle (bend position 0x12501), or else by a reference (0x12503), which the client sets.
  CKxTransientFlangeDefinition(CSheetMetalPvtFactory& owner, const KxFeatureValue& angle,
                               const KxFeatureValue& height);
  explicit CKxTransientFlangeDefinition(CSheetMetalPvtFactory& owner);

  // Once made: the defaults, and a first edge set of the edges, if any. Only exhausted memory
  // fails; the defaults take what they can.
  HRESULT Start(EdgeCollection* edges);

  LONG TypeCode() const override { return kFlangeDefinitionObject; }

  // The values for the host, `width` their width kind; the records stay the edge sets'.
  HRESULT GetValues(KxFlangeValues& values, LONG width);

  // What a copy of a flange of the model writes at once; the bend position reference stays empty.
  struct Copied {
    KxFeatureValue angle;
    KxFeatureValue height;
    bool autoMiter = true;
    LONG bendPosition = 0x12503;
    KxFeatureValue bendRadius;
    KxFeatureValue gapSize;
    MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;
    LONG heightKind = kDistanceHeightExtent;
    LONG heightDirection = kDefaultExtentDirection;
    LONG heightMeasure = 0x12701;
    KxFeatureValue toOffset;
    CComPtr<IDispatch> toReference;
    ULONG extentType = kEdgeWidthExtent;
    KxFeatureValue width;
    bool centered = true;
    bool reversed = false;
    KxFeatureValue firstOffset;
    KxFeatureValue secondOffset;
    CComPtr<IDispatch> firstReference;
    CComPtr<IDispatch> secondReference;
    // The bend position reference of a flange placed by one.
    CComPtr<IDispatch> bendReference;
  };
  void SetAll(const Copied& values);
  CKxTransientBendOptions* BendOptions() { return bendOptions_.Get(*this); }
  CKxTransientCornerOptions* CornerOptions() { return cornerOptions_.Get(*this); }

  KX_MEMBERS(FlangeDefinition);

 private:
  HRESULT ReadMeasure(const VARIANT& value, RDxUnitKind kind, KxFeatureValue& measure) const;
  HRESULT SetDistanceHeight(const VARIANT& height, LONG direction, LONG measure, LONG kind);
  HRESULT SetDefaults();
  // The default height in the document's length unit: 25 mm, or 1 in.
  HRESULT SetDefaultHeight();
  // The model plane or face of the bend position reference.
  HRESULT ResolveBendReference(KxPlacementReference& reference) const;

  bool autoMiter_ = true;
  KxHeldBendOptions bendOptions_;
  LONG bendPosition_;
  KxFeatureValue bendRadius_;
  KxHeldCornerOptions cornerOptions_;
  KxFeatureValue gapSize_;
  RSeRef<MBxSheetMetalUnfoldStyle> unfoldStyle_;
  KxFeatureValue angle_;
  LONG heightKind_ = kDistanceHeightExtent;
  LONG heightDirection_ = kDefaultExtentDirection;
  KxFeatureValue height_;
  LONG heightMeasure_ = 0x12701;
  KxFeatureValue toOffset_;
  CComPtr<IDispatch> toReference_;
  CComPtr<IDispatch> bendReference_;
  // The width of the definition as a whole, which only a copy of a flange of the model has.
  KxFeatureValue width_;
  bool centered_ = true;
  bool reversed_ = false;
  CComPtr<IDispatch> firstReference_;
  CComPtr<IDispatch> secondReference_;
  KxFeatureValue firstOffset_;
  KxFeatureValue secondOffset_;
};
