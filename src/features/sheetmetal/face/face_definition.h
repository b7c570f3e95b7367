#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "features/sheetmetal/bend/bend_definition.h"
#include "features/sheetmetal/body_choice.h"
#include "features/sheetmetal/definition_base.h"
#include "idl/features/sheetmetal/face.h"
#include "idl/features/sheetmetal/face_serve.h"
#include "objstore/ref.h"
#include "sheetmodel/styles.h"

class CKxFaceFeature;

// A face that a client describes before adding it. It holds its values; nothing of the model is
// made until the collection adds it, and it can serve several adds.
class CKxTransientFaceFeatureDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, FaceFeatureDefinition> {
 public:
  CKxTransientFaceFeatureDefinition(CSheetMetalPvtFactory& owner, RDxProfile& profile,
                                    LONG operation);

  LONG TypeCode() const override { return kFaceFeatureDefinitionObject; }

  // Its bend, as every new definition has until a client clears it. Made once the definition is.
  HRESULT MakeBendDefinition();
  // The values for the host; E_FAIL once the profile or the style of its own is gone.
  HRESULT GetValues(KxFaceValues& values) const;
  // Null for a face whose body takes the part's style.
  HRESULT GetStyle(MBxSheetMetalRuleStyle*& style) const;

  KX_MEMBERS(FaceFeatureDefinition);

 private:
  LONG offsetDirection_ = kDefaultExtentDirection;
  // Until a client clears it, the face has the bend that the part's style describes.
  KxChild<CKxTransientBendDefinition> bend_;
  RSeRef<RDxProfile> profile_;
  LONG operation_;
  // Its affected bodies, and the style of the body that it starts.
  KxTransientBodyChoice bodies_;
};

// The definition of a face of the model: it reads the face's plate, and edits it through the
// sheet-metal feature service, one transaction for each member.
class CKxFaceFeatureDefinition final
    : public KxServe<FaceFeatureDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, FaceFeatureDefinition>> {
  using Served = KxServe<FaceFeatureDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, FaceFeatureDefinition>>;

 public:
  explicit CKxFaceFeatureDefinition(CKxFaceFeature& feature);

  LONG TypeCode() const override { return kFaceFeatureDefinitionObject; }

  HRESULT get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) override;
  HRESULT put_OffsetDirection(PartFeatureExtentDirectionEnum direction) override;
  HRESULT get_BendDefinition(BendDefinition** definition) override;
  HRESULT put_BendDefinition(BendDefinition* definition) override;
  HRESULT get_Profile(Profile** profile) override;
  HRESULT put_Profile(Profile* profile) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_AffectedBodies(ObjectCollection** bodies) override;
  HRESULT put_AffectedBodies(ObjectCollection* bodies) override;

 private:
  CKxFaceFeature& Feature() const;
  // The first line of an edit: the face and the host's family of face edits.
  HRESULT BeginEdit(MBxFaceFeature*& face, IKxFaceOperations*& operations) const;
  HRESULT GetPlate(const MBxPlate*& plate) const;

  KxChild<CKxBendDefinition> bend_;
};
