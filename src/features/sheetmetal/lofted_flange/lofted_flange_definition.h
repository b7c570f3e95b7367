#pragma once

#include <vector>

#include "core/automation.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/lofted_flange_operations.h"
#include "features/sheetmetal/body_choice.h"
#include "features/sheetmetal/definition_base.h"
#include "idl/features/sheetmetal/lofted_flange.h"
#include "idl/features/sheetmetal/lofted_flange_serve.h"
#include "objstore/ref.h"

class CKxLoftedFlangeFeature;
class MBxBend;
class RDxLoop;
struct KxPathLoop;

// A client's path for a lofted flange: any path of this library whose chain of curves of a
// sketch is there, of a sketch that may be in use. E_INVALIDARG for null or an object that is no
// path of this library or a path of another document than the factory's, E_FAIL for one without
// object support, without its chain or over curves of a 3D sketch.
HRESULT KxReadLoftedFlangePath(const CCalvoraPvtFactory* factory, IUnknown* path, KxPathLoop& loop);

// A lofted flange that a client describes before adding it. It holds its values; nothing of the
// model is made until the collection adds it, and it can serve several adds.
class CKxTransientLoftedFlangeDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, LoftedFlangeDefinition> {
 public:
  CKxTransientLoftedFlangeDefinition(Path* profileOne, Path* profileTwo,
                                     CSheetMetalPvtFactory& owner, LONG operation);

  LONG TypeCode() const override { return kLoftedFlangeDefinitionObject; }

  // A definition whose defaults could not be read for want of memory is of no use; for any
  // other reason it goes without them.
  HRESULT CheckMade() const { return defaults_ == E_OUTOFMEMORY ? defaults_ : S_OK; }

  // The values for the host but its paths, bodies and style, which the caller reads.
  void GetValues(KxLoftedFlangeValues& values) const;
  const KxTransientBodyChoice& Bodies() const { return bodies_; }
  // What the copy of a live definition takes over as it stands.
  void CopyValues(const KxFeatureValue& bendRadius, LONG direction, LONG type,
                  const KxFeatureValue& typeValue, MBxSheetMetalUnfoldStyle* unfoldStyle,
                  bool useDefaultStyle, SheetMetalStyle* style);

  KX_MEMBERS(LoftedFlangeDefinition);

 private:
  CComPtr<Path> profileOne_;
  CComPtr<Path> profileTwo_;
  RSeRef<MBxSheetMetalUnfoldStyle> unfoldStyle_;
  KxFeatureValue bendRadius_;
  LONG offsetDirection_ = kDefaultExtentDirection;
  LONG type_ = kLoftedFlangeWithoutValue;
  KxFeatureValue typeValue_;
  bool typeOption_ = false;
  bool unfoldMethodNotSet_ = true;
  LONG operation_;
  // Its bodies, and the style of the body that it starts.
  KxTransientBodyChoice bodies_;
  HRESULT defaults_ = S_OK;
};

// The definition of a lofted flange of the model: it reads the flange's sheet and bend, and edits
// them through the sheet-metal feature service, one transaction for each member.
class CKxLoftedFlangeDefinition final
    : public KxServe<LoftedFlangeDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, LoftedFlangeDefinition>> {
  using Served = KxServe<LoftedFlangeDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, LoftedFlangeDefinition>>;

 public:
  explicit CKxLoftedFlangeDefinition(CKxLoftedFlangeFeature& feature);

  LONG TypeCode() const override { return kLoftedFlangeDefinitionObject; }

  HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state) override;

  HRESULT get_BendRadius(VARIANT* radius) override;
  HRESULT put_BendRadius(VARIANT radius) override;
  HRESULT get_TypeOption(VARIANT_BOOL* option) override;
  HRESULT put_TypeOption(VARIANT_BOOL option) override;
  HRESULT Copy(LoftedFlangeDefinition** copy) override;
  HRESULT get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) override;
  HRESULT put_OffsetDirection(PartFeatureExtentDirectionEnum direction) override;
  HRESULT get_LoftedFlangeTypeValue(Parameter** value) override;
  HRESULT get_LoftedFlangeType(LoftedFlangeTypeEnum* type) override;
  HRESULT get_ProfileOne(Path** profile) override;
  HRESULT put_ProfileOne(Path* profile) override;
  HRESULT get_ProfileTwo(Path** profile) override;
  HRESULT put_ProfileTwo(Path* profile) override;
  HRESULT SetLoftedFlangeType(LoftedFlangeTypeEnum type, VARIANT value) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT put_HasUnfoldMethod(VARIANT_BOOL has) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_Bodies(ObjectCollection** bodies) override;
  HRESULT put_Bodies(ObjectCollection* bodies) override;

 private:
  CKxLoftedFlangeFeature& Feature() const;
  // The first line of an edit: the group and the host's family of lofted-flange edits.
  HRESULT BeginEdit(MBxLoftedFlangeFeature*& flange, IKxLoftedFlangeOperations*& operations) const;
  HRESULT GetSheet(const MBxLoftedFlange*& sheet) const;
  HRESULT GetProfileLoop(bool first, const RDxLoop*& loop) const;
  HRESULT GetProfile(bool first, Path** profile);
  // A path of the client's own over the curves of the flange's path.
  HRESULT CopyProfile(bool first, CComPtr<Path>& profile);
  HRESULT SetProfile(bool first, Path* profile);
  // Null for the part's unfold method; the one that the flange has already takes no edit.
  HRESULT SetUnfoldStyle(MBxLoftedFlangeFeature& flange, IKxLoftedFlangeOperations& operations,
                         MBxSheetMetalUnfoldStyle* style);
  // The stored value of the kind, as the model keeps it; null for the kind without one.
  HRESULT GetTypeValue(LONG type, RDxReal*& value) const;
};
