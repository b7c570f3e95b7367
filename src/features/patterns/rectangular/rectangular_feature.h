/*
 * Declares the automation objects for rectangular patterns: the feature, written once as a
 * template over its base, and the collection that lists and makes such features. A feature reaches
 * its model pattern through GetRectangular or GetDirection and changes it through EditPattern.
 * Members that it shares with its definition are passed on by ThroughDefinition to a definition
 * object that it keeps as a child. The collection works for a part or an assembly, with
 * KxRectangularPatternKind telling its base which features are its own.
 */
#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "features/base/twin_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/rectangular/rectangular_definition.h"
#include "idl/features/patterns/rectangular_serve.h"

// The class of a rectangular pattern over `Base`, the base of a part's features or of an
// assembly's: the members that both answer alike. Its members are in
// "rectangular_feature_of.h", for the files that instantiate it.
template <class Base>
class CKxRectangularPatternOf
    : public CKxPatternFeatureOf<RectangularPatternFeature, RectangularPatternFeatureProxy, Base> {
 public:
  using CKxRectangularPatternOf::CKxPatternFeatureOf::CKxPatternFeatureOf;

  // One class answers for the feature itself and for its proxy, so the code depends on the context
  // at the time of the call. The `this->` is needed because InContext comes from a base that
  // depends on the template's parameter.
  LONG TypeCode() const override {
    return this->InContext() ? kRectangularPatternFeatureProxyObject
                             : kRectangularPatternFeatureObject;
  }

  HRESULT get_DirectionOneEntity(IDispatch** result) override;
  HRESULT put_DirectionOneEntity(IDispatch* entity) override;
  HRESULT get_DirectionOneDefault(VARIANT_BOOL* natural) override;
  HRESULT put_DirectionOneDefault(VARIANT_BOOL natural) override;
  // Counts and spacings are handed out as Parameter objects and have no put here. The definition
  // differs: it gives and takes them as VARIANT values.
  HRESULT get_DirectionOneCount(Parameter** result) override;
  HRESULT get_DirectionOneSpacing(Parameter** result) override;
  HRESULT get_DirectionOneSpacingType(RectangularPatternSpacingTypeEnum* type) override;
  HRESULT put_DirectionOneSpacingType(RectangularPatternSpacingTypeEnum type) override;
  HRESULT get_DirectionOneStartPoint(IDispatch** result) override;
  HRESULT put_DirectionOneStartPoint(IDispatch* point) override;
  HRESULT get_DirectionTwoEntity(IDispatch** result) override;
  HRESULT put_DirectionTwoEntity(IDispatch* entity) override;
  HRESULT get_DirectionTwoDefault(VARIANT_BOOL* natural) override;
  HRESULT put_DirectionTwoDefault(VARIANT_BOOL natural) override;
  HRESULT get_DirectionTwoCount(Parameter** result) override;
  HRESULT get_DirectionTwoSpacing(Parameter** result) override;
  HRESULT get_DirectionTwoSpacingType(RectangularPatternSpacingTypeEnum* type) override;
  HRESULT put_DirectionTwoSpacingType(RectangularPatternSpacingTypeEnum type) override;
  HRESULT get_DirectionTwoStartPoint(IDispatch** result) override;
  HRESULT put_DirectionTwoStartPoint(IDispatch* point) override;
  HRESULT get_OrientationMethod(PatternOrientationEnum* method) override;
  HRESULT put_OrientationMethod(PatternOrientationEnum method) override;
  HRESULT get_DirectionOneMidPlane(VARIANT_BOOL* value) override;
  HRESULT put_DirectionOneMidPlane(VARIANT_BOOL value) override;
  HRESULT get_DirectionTwoMidPlane(VARIANT_BOOL* value) override;
  HRESULT put_DirectionTwoMidPlane(VARIANT_BOOL value) override;
  HRESULT get_Definition(RectangularPatternFeatureDefinition** result) override;
  // The interface has this member, so the class must override it to be instantiable; it does no
  // work and reports E_NOTIMPL.
  HRESULT Reserved() override { return E_NOTIMPL; }

 private:
  // Opens the edit before `edit` runs, so a put cannot touch the pattern when BeginPatternEdit
  // fails: that failure is returned and `edit` is not called. Otherwise `edit` receives the edits
  // and the pattern as references, with no null to test for, and its HRESULT becomes the result of
  // the put.
  template <class Edit>
  HRESULT EditPattern(Edit edit) const {
    RDxPattern* pattern = nullptr;
    IKxPatternEdits* edits = nullptr;
    KX_TRY(this->BeginPatternEdit(pattern, edits));
    return edit(*edits, *pattern);
  }
  HRESULT GetRectangular(RDxRectangularPattern*& pattern) const;
  // The members that the feature and its definition share are the definition's.
  template <class Call>
  HRESULT ThroughDefinition(Call call) {
    // The local reference keeps the definition alive while `call` runs, even if the child were let
    // go meanwhile. A definition that could not be made comes back null and is reported as
    // E_OUTOFMEMORY.
    const CComPtr<CKxRectangularPatternFeatureDefinition> definition =
        definition_.GetOrCreate(*this);
    KX_REQUIRE(definition, E_OUTOFMEMORY);
    return call(*definition);
  }
  // E_FAIL for the second direction of a pattern that has only one.
  HRESULT GetDirection(int direction, RDxRectangularPattern*& pattern) const;
  // The direction counts from 1 in these helpers, as in kFirstDirection and kSecondDirection,
  // while the creation record's array counts from 0: the second direction is 2 here and
  // directions[1] there.
  HRESULT GetEntityOf(int direction, IDispatch** result);
  HRESULT GetStartPointOf(int direction, IDispatch** result);
  HRESULT GetCountOf(int direction, Parameter** result);
  HRESULT GetSpacingOf(int direction, Parameter** result);

  // Stays empty until GetOrCreate is first called, so making a feature does not make a definition
  // with it.
  KxChild<CKxRectangularPatternFeatureDefinition> definition_;
};

// A rectangular pattern of a part, seen directly or through an occurrence.
class CKxRectangularPatternFeature final : public CKxRectangularPatternOf<CKxPartFeatureBase> {
 public:
  using CKxRectangularPatternOf::CKxRectangularPatternOf;

  // Participants are the occurrences that an assembly's feature changes. A pattern of a part has
  // none to add, so the answer is E_NOTIMPL whatever is passed, null included.
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_NOTIMPL; }
};

// Keeps files that include this header from instantiating the template for themselves;
// "rectangular_feature.cpp" holds the matching definition. The two lines must name the same base,
// and removing the definition alone would leave unresolved symbols.
extern template class CKxRectangularPatternOf<CKxPartFeatureBase>;

// Rectangular patterns as the features of a part and those of an assembly know them.
struct KxRectangularPatternKind {
  // A part's patterns are known by a class id and an assembly's by an enumerator. Both values must
  // stand for the same sort of feature, since one collection class serves the two sides.
  static constexpr UTxGUID g_guid = RDxRectangularArray::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind =
      RDxAssemblyFeatureKind::kRectangularPattern;
};

// The rectangular patterns of a part or of an assembly, and the ways to make one; an assembly's
// copy its own features, across the occurrences that those change.
class CKxRectangularPatternFeatures final
    : public KxTwinFeatureCollection<RectangularPatternFeatures, RectangularPatternFeature,
                                     KxRectangularPatternKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kRectangularPatternFeaturesObject; }

  HRESULT CreatePath(IDispatch* curve, Path** result) override;
  // Differs from Add in one argument: `alternate` is a flag with two outcomes, where Add takes the
  // creation method as a number.
  HRESULT AddWithFlag(ObjectCollection* features, IDispatch* directionOneEntity,
                      VARIANT_BOOL directionOneDefault, VARIANT countOne, VARIANT spacingOne,
                      RectangularPatternSpacingTypeEnum spacingTypeOne, VARIANT startPointOne,
                      VARIANT directionTwoEntity, VARIANT_BOOL directionTwoDefault,
                      VARIANT countTwo, VARIANT spacingTwo,
                      RectangularPatternSpacingTypeEnum spacingTypeTwo, VARIANT startPointTwo,
                      VARIANT_BOOL alternate, PatternOrientationEnum orientation,
                      RectangularPatternFeature** result) override;
  // The features and the first direction's entity are required. The start points and the second
  // direction's entity are VARIANTs so that a client can leave them out.
  HRESULT Add(ObjectCollection* features, IDispatch* directionOneEntity,
              VARIANT_BOOL directionOneDefault, VARIANT countOne, VARIANT spacingOne,
              RectangularPatternSpacingTypeEnum spacingTypeOne, VARIANT startPointOne,
              VARIANT directionTwoEntity, VARIANT_BOOL directionTwoDefault, VARIANT countTwo,
              VARIANT spacingTwo, RectangularPatternSpacingTypeEnum spacingTypeTwo,
              VARIANT startPointTwo, LONG creationMethod, PatternOrientationEnum orientation,
              RectangularPatternFeature** result) override;
  // Expects the transient kind of definition, which CreateDefinition gives, because that class has
  // the ReadForCreation that this call depends on. The definition of an existing pattern is of
  // another class without it.
  HRESULT AddByDefinition(RectangularPatternFeatureDefinition* definition,
                          RectangularPatternFeature** result) override;
  // Makes no pattern, just a transient definition to adjust and pass to AddByDefinition. It takes
  // the first direction alone; the second starts with the defaults of
  // KxTransientRectangularDirection, a count of 2, a spacing of 1.0 in and no entity, until its
  // properties are put.
  HRESULT CreateDefinition(ObjectCollection* features, IDispatch* directionOneEntity,
                           VARIANT_BOOL directionOneDefault, VARIANT countOne, VARIANT spacingOne,
                           RectangularPatternSpacingTypeEnum spacingTypeOne,
                           RectangularPatternFeatureDefinition** result) override;

  // The shortest Add, which no interface offers.
  HRESULT AddAlongTwoDirections(ObjectCollection* features, IDispatch* directionOneEntity,
                                VARIANT_BOOL directionOneDefault, VARIANT countOne,
                                VARIANT spacingOne, IDispatch* directionTwoEntity,
                                VARIANT_BOOL directionTwoDefault, VARIANT countTwo,
                                VARIANT spacingTwo, VARIANT_BOOL alternate,
                                RectangularPatternFeature** result);

 private:
  // Does not test or clear `result`, so a caller must have done both, as Add and AddByDefinition
  // do. What the record points to must also stay alive until this returns.
  HRESULT Create(const KxRectangularPatternRecord& record, RectangularPatternFeature** result);
};
