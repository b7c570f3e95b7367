/*
 * Declares the client-facing extrusion and the collection that makes extrusions, for parts and
 * assemblies. What both kinds read alike lives in static functions over the feature base, and a
 * class template forwards to them, so that logic is compiled once and not per base. The part's
 * extrusion adds the edits and keeps a definition object on demand. The collection serves both
 * sides with one class and lets its side decide which host call creates the feature.
 */
#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/extents/extent.h"
#include "features/sketched/extrude/extrude_definition.h"
#include "idl/sketch/profiles.h"

// What an extrusion of a part and one of an assembly read alike of their states; the member of
// each is a line over these.
struct KxExtrusionReading {
  // The plain form for internal callers, writing to a reference; GetExtentKind wraps it for
  // clients and deals with the out pointer.
  static HRESULT GetExtentType(const CKxPartFeatureBase& extrusion, PartFeatureExtentEnum& kind);
  static HRESULT GetExtentKind(const CKxPartFeatureBase& extrusion, PartFeatureExtentEnum* kind);
  static HRESULT GetExtent(CKxPartFeatureBase& extrusion, KxExtentSlot& slot,
                           PartFeatureExtent** extent);
  static HRESULT GetSecondExtent(CKxPartFeatureBase& extrusion, KxExtentSlot& slot,
                                 PartFeatureExtent** extent);
  // Fails unless the second side ends at a distance. GetSecondExtent asks GetTwoSided first and
  // then relies on this for the kind.
  static HRESULT GetSecondExtentKind(const CKxPartFeatureBase& extrusion,
                                     PartFeatureExtentEnum* kind);
  static HRESULT GetTwoSided(const CKxPartFeatureBase& extrusion, VARIANT_BOOL* value);
  static HRESULT GetSecondTaperParameter(CKxPartFeatureBase& extrusion, Parameter** taper);
};

// The class of an extrusion over `Base`, the base of a part's features or of an assembly's: the
// members that both read alike of the states.
template <class Base>
class CKxExtrusionOf : public CKxPartFeature<ExtrudeFeature, ExtrudeFeatureProxy, Base>,
                       public KxLiveExtrusion {
  using Reading = KxExtrusionReading;

 public:
  using CKxExtrusionOf::CKxPartFeature::CKxPartFeature;

  CKxPartFeatureBase& ExtrudedFeature() override { return *this; }
  // The cast goes by way of the XDispatchT3 base, which fixes the base that supplies the interface
  // in a class with several of them.
  ExtrudeFeature& ExtrudedInterface() override {
    return static_cast<XDispatchT3<ExtrudeFeature>&>(*this);
  }
  // `this->` is required here and below: the base depends on the template parameter, so an
  // unqualified name would not be looked up in it.
  HRESULT ReadOperation(LONG* operation) override { return this->GetFeatureOperation(operation); }

  LONG TypeCode() const override {
    // The same class serves both views: seen through an occurrence it reports the proxy code, seen
    // directly the code of the feature itself.
    return this->InContext() ? kExtrudeFeatureProxyObject : kExtrudeFeatureObject;
  }
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override {
    return Reading::GetExtentType(*this, kind);
  }
  // The numbers stand for the sides of the extrusion: 0 gives the start faces, 1 the end faces and
  // 2 the side faces.
  HRESULT GetFacesType0(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kStart, faces);
  }
  HRESULT GetFacesType1(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kEnd, faces);
  }
  HRESULT GetFacesType2(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kSide, faces);
  }
  HRESULT GetTaperParameter(Parameter** taper) override {
    return this->GetStateParameter(RDxExtrusion::kTaper, taper);
  }
  HRESULT GetProfile(Profile** profile) override {
    return this->GetStateObject(RDxExtrusion::kProfile, profile);
  }
  HRESULT GetExtentKind(PartFeatureExtentEnum* kind) override {
    return Reading::GetExtentKind(*this, kind);
  }
  // Passes this object's own slot, which is why the shared reading can be static: what has to last
  // between calls stays in the feature.
  HRESULT GetExtent(PartFeatureExtent** extent) override {
    return Reading::GetExtent(*this, extent_, extent);
  }
  HRESULT GetSecondExtent(PartFeatureExtent** extent) override {
    return Reading::GetSecondExtent(*this, secondExtent_, extent);
  }
  HRESULT GetSecondExtentKind(PartFeatureExtentEnum* kind) override {
    return Reading::GetSecondExtentKind(*this, kind);
  }
  HRESULT GetTwoSided(VARIANT_BOOL* value) override { return Reading::GetTwoSided(*this, value); }
  HRESULT GetSecondTaperParameter(Parameter** taper) override {
    return Reading::GetSecondTaperParameter(*this, taper);
  }

 private:
  // One slot per side, because both extents can be handed out at the same time and may differ in
  // kind, for instance a distance from a face with a plain distance behind it.
  KxExtentSlot extent_;
  KxExtentSlot secondExtent_;
};

// An extrusion of a part, seen directly or through an occurrence.
class CKxExtrudeFeature final : public CKxExtrusionOf<CKxPartFeatureBase> {
 public:
  using CKxExtrusionOf::CKxExtrusionOf;

  HRESULT GetOperation(FeatureOperationEnum* operation) override;
  HRESULT SetOperation(FeatureOperationEnum operation) override;
  HRESULT SetProfile(Profile* profile) override;
  // This and the other Use members replace the extent of the existing feature, and each ends in
  // one redefinition by the host. A call that fails in its checks before that has changed no
  // values of the feature.
  HRESULT UseDistance(VARIANT distance, PartFeatureExtentDirectionEnum direction) override;
  HRESULT UseToFaceOrPlane(IDispatch* toEntity, VARIANT_BOOL toFlag) override;
  HRESULT UseTo(IDispatch* toEntity, VARIANT_BOOL toFlag) override;
  HRESULT UseFromTo(IDispatch* fromEntity, VARIANT_BOOL fromFlag, IDispatch* toEntity,
                    VARIANT_BOOL toFlag) override;
  HRESULT UseToNextUnbounded(PartFeatureExtentDirectionEnum direction) override;
  HRESULT UseToNext(PartFeatureExtentDirectionEnum direction, IDispatch* terminator) override;
  HRESULT UseThroughAll(PartFeatureExtentDirectionEnum direction) override;
  // Participants are the occurrences that an assembly's cut goes through. An extrusion of a part
  // has none to add, so the call fails whatever it is given.
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_FAIL; }
  HRESULT get_Definition(ExtrudeDefinition** definition) override;
  HRESULT SetDefinition(ExtrudeDefinition* definition) override;

  // The host's family of extrusion edits, and the extrusion to edit.
  HRESULT BeginExtrusionEdit(RDxFeature*& feature, IKxExtrudeOperations*& operations) const;

  // Reading and redefining are split so that a caller can change several values in between and pay
  // for one redefinition. The feature that the first gives is the one to pass to the second.
  HRESULT ReadExtrusion(RDxFeature*& feature, KxExtrusionValues& values) override;
  HRESULT RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) override;
  KxObject& CopyOwner() override;

 private:
  CComPtr<CKxExtrudeDefinition> Definition();

  // Made by Definition() on first use and then reused: get_Definition, GetOperation and SetProfile
  // work on the same object.
  KxChild<CKxExtrudeDefinition> definition_;
};

// Extrusions as the features of a part and those of an assembly know them.
struct KxExtrusionKind {
  // A part's extrusions are told by the GUID of the feature class, an assembly's by the kind
  // below; the collection template takes both from here.
  static constexpr UTxGUID g_guid = RDxExtrusion::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kExtrude;
};

// The extrusions of a part or of an assembly, and the way to make new ones; an assembly's only
// cut, across the occurrences that they meet.
class CKxExtrudeFeatures final
    : public KxTwinFeatureCollection<ExtrudeFeatures, ExtrudeFeature, KxExtrusionKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  // One code for both sides, whereas an extrusion itself has two, one of them for the view through
  // an occurrence.
  LONG TypeCode() const override { return kExtrudeFeaturesObject; }

  HRESULT AddByDistance(Profile* profile, VARIANT distance,
                        PartFeatureExtentDirectionEnum direction, FeatureOperationEnum operation,
                        VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddTo(Profile* profile, IDispatch* toEntity, VARIANT_BOOL toFlag,
                FeatureOperationEnum operation, VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddToOperationFirst(Profile* profile, IDispatch* toEntity, FeatureOperationEnum operation,
                              VARIANT_BOOL toFlag, VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddFromTo(Profile* profile, IDispatch* fromEntity, VARIANT_BOOL fromFlag,
                    IDispatch* toEntity, VARIANT_BOOL toFlag, FeatureOperationEnum operation,
                    VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddToNext(Profile* profile, PartFeatureExtentDirectionEnum direction,
                    FeatureOperationEnum operation, VARIANT taper,
                    ExtrudeFeature** result) override;
  HRESULT AddToNextWithTerminator(Profile* profile, PartFeatureExtentDirectionEnum direction,
                                  IDispatch* terminator, FeatureOperationEnum operation,
                                  VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddThroughAll(Profile* profile, PartFeatureExtentDirectionEnum direction,
                        FeatureOperationEnum operation, VARIANT taper,
                        ExtrudeFeature** result) override;
  // The point where all adds meet: the one-call members build a definition and end here, so a rule
  // for new extrusions belongs in this member and not in each of them.
  HRESULT Add(ExtrudeDefinition* definition, ExtrudeFeature** result) override;
  // Creates no feature. The definition has a profile and an operation, and the document is
  // unchanged until it is passed to Add.
  HRESULT CreateDefinition(Profile* profile, FeatureOperationEnum operation,
                           ExtrudeDefinition** result) override;

 private:
  // The host's call that makes the feature, on either side.
  HRESULT CreateFeature(const KxExtrusionValues& values,
                        const std::vector<RDxOccurrencePath>& occurrences, RDxNode*& feature);
  // The steps that every one-call add shares: a definition, its extent, its taper, the add.
  template <class SetExtent>
  HRESULT AddInOneCall(Profile* profile, FeatureOperationEnum operation, const VARIANT& taper,
                       ExtrudeFeature** result, SetExtent setExtent);
};
