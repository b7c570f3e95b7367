/*
 * Turns definitions into model dimensions and looks up existing ones through the annotation hub. A
 * client first calls CreateDefinition on the collection of a kind, which gives a definition in
 * memory, then hands that definition to Add, which has the kind's builder make the dimension. The
 * four Add methods share one template, and the diameter and radius CreateDefinition methods share
 * another. CKxModelDimensions takes its four collections from the hub and also goes the other way,
 * from a sketch or feature dimension to the model dimension that shows it. Failures come back as
 * HRESULTs, with the out pointer cleared at the start.
 */
#include "annotations/gdt/dimensions/model_dimensions.h"

#include "annomodel/feature_dimension.h"
#include "annotations/gdt/dimensions/dimension_builder.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "dsgmodel/sketch/dimension2.h"
#include "idl/features/dimensions.h"
#include "idl/sketch/relations/dimension_constraints.h"
#include "objstore/services.h"

namespace {

// A new dimension from the definition, by the builder of its kind, handed out as the kind.
template <class Collection, class Definition, class Result>
HRESULT AddDimension(Collection& collection, Definition* definition,
                     HRESULT (*build)(CCalvoraPvtFactory&, Definition*, DUx3DDimension*&),
                     Result** result) {
  // Cleared before the first check, so that a refusal further down does not leave the caller with
  // a stale pointer.
  KX_CLEAR_OUT(result);
  // A null definition is refused with the argument's name, before a builder could see it.
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  // The builder reports through a reference to this raw pointer, so it must start as null for the
  // check after the call to mean something.
  DUx3DDimension* dimension = nullptr;
  KX_TRY(build(*collection.Factory(), definition, dimension));
  // A builder may succeed and still set no dimension; that counts as E_FAIL here, so the hub is
  // not asked about a null dimension.
  KX_REQUIRE(dimension, E_FAIL);
  // The client gets the hub's annotation object for the internal dimension, asked for by the
  // interface of Result, not the internal dimension itself.
  return collection.Hub().GetAnnotationObjectAs(dimension, nullptr, KX_IID_AND_OUT(result));
}

// A diameter or a radius in memory, at the intent, with its leader and text at the point; what
// a setter refuses is left at its default.
template <class Definition, class Interface>
HRESULT CreateRoundDefinition(CCalvoraPvtFactory* factory, GeometryIntent* intent,
                              AnnotationPlaneDefinition* plane, Point* leaderStart,
                              Interface** result) {
  KX_CLEAR_OUT(result);
  // The smart pointer holds the definition while it is being filled and releases it on each way
  // out, so the client's reference has to come from KxHandOut.
  const CComPtr<Definition> definition = KxNew<Definition>(factory);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The results of the three setters are dropped on purpose: a null or unsuitable argument does
  // not make the whole call fail. To learn of a refusal, a caller has to read the definition back.
  definition->put_Intent(intent);
  definition->put_LeaderStartPoint(leaderStart);
  definition->put_AnnotationPlaneDefinition(plane);
  definition->InitializeFromStyle();
  return KxHandOut(definition, result);
}

}  // namespace

HRESULT CKxLinearModelDimensions::Add(LinearModelDimensionDefinition* definition,
                                      LinearModelDimension** result) {
  // The definition's type is deduced from both the definition and the builder, so pairing this
  // collection with the builder of another kind does not compile.
  return AddDimension(*this, definition, Kx3daUtil::BuildLinearDimension, result);
}

HRESULT CKxAngularModelDimensions::Add(AngularModelDimensionDefinition* definition,
                                       AngularModelDimension** result) {
  return AddDimension(*this, definition, Kx3daUtil::BuildAngularDimension, result);
}

HRESULT CKxDiameterModelDimensions::Add(DiameterModelDimensionDefinition* definition,
                                        DiameterModelDimension** result) {
  return AddDimension(*this, definition, Kx3daUtil::BuildDiameterDimension, result);
}

HRESULT CKxRadiusModelDimensions::Add(RadiusModelDimensionDefinition* definition,
                                      RadiusModelDimension** result) {
  return AddDimension(*this, definition, Kx3daUtil::BuildRadiusDimension, result);
}

// What a setter refuses is left at its default.
HRESULT CKxAngularModelDimensions::CreateDefinition(GeometryIntent* intentOne,
                                                    GeometryIntent* intentTwo,
                                                    GeometryIntent* intentThree,
                                                    AnnotationPlaneDefinition* plane,
                                                    Point* textPosition,
                                                    AngularModelDimensionDefinition** result) {
  // An angle is not made by CreateRoundDefinition because it takes up to three intents and a text
  // position in place of one intent and a leader start.
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientAngularModelDimensionDefinition> definition =
      KxNew<CKxTransientAngularModelDimensionDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // As in the round kinds, the setters' results are not looked at, so an intent that is refused,
  // such as a third one that does not fit, does not stop the definition from being handed out.
  definition->put_IntentOne(intentOne);
  definition->put_IntentTwo(intentTwo);
  definition->put_IntentThree(intentThree);
  definition->put_TextPosition(textPosition);
  definition->put_AnnotationPlaneDefinition(plane);
  definition->InitializeFromStyle();
  return KxHandOut(definition, result);
}

HRESULT CKxDiameterModelDimensions::CreateDefinition(GeometryIntent* intent,
                                                     AnnotationPlaneDefinition* plane,
                                                     Point* leaderStart,
                                                     DiameterModelDimensionDefinition** result) {
  // The transient class is named explicitly since it appears in no argument; the interface handed
  // out is deduced from `result`.
  return CreateRoundDefinition<CKxTransientDiameterModelDimensionDefinition>(
      Factory(), intent, plane, leaderStart, result);
}

HRESULT CKxRadiusModelDimensions::CreateDefinition(GeometryIntent* intent,
                                                   AnnotationPlaneDefinition* plane,
                                                   Point* leaderStart,
                                                   RadiusModelDimensionDefinition** result) {
  return CreateRoundDefinition<CKxTransientRadiusModelDimensionDefinition>(Factory(), intent, plane,
                                                                           leaderStart, result);
}

// What a setter refuses is left at its default; the type is stored as given.
HRESULT CKxLinearModelDimensions::CreateDefinition(
    GeometryIntent* intentOne, GeometryIntent* intentTwo, AnnotationPlaneDefinition* plane,
    Point* textPosition, LinearDimensionTypeEnum type, LinearModelDimensionDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientLinearModelDimensionDefinition> definition =
      KxNew<CKxTransientLinearModelDimensionDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  definition->put_IntentOne(intentOne);
  definition->put_IntentTwo(intentTwo);
  definition->put_TextPosition(textPosition);
  // SetType gives no result to drop, unlike the put_ calls around it, and no range check is made
  // here on the client's value.
  definition->SetType(type);
  definition->put_AnnotationPlaneDefinition(plane);
  definition->InitializeFromStyle();
  return KxHandOut(definition, result);
}

HRESULT CKxModelDimensions::get_AngularModelDimensions(AngularModelDimensions** result) {
  KX_CLEAR_OUT(result);
  // The collection belongs to the hub and is not built here; the getters of the other three kinds
  // work the same way.
  return KxHandOutMade(Hub().AngularDimensions(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDimensions::get_DiameterModelDimensions(DiameterModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Hub().DiameterDimensions(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDimensions::get_LinearModelDimensions(LinearModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Hub().LinearDimensions(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDimensions::get_RadiusModelDimensions(RadiusModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Hub().RadiusDimensions(), KX_IID_AND_OUT(result));
}

// The dimension made to show a sketch's or a feature's dimension, by the parameter of that one.
HRESULT CKxModelDimensions::GetModelDimensionFrom(IUnknown* dimension, ModelDimension** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(dimension && result, E_INVALIDARG);
  // The sketch interface is asked for first, and its answer also picks the branch below. An object
  // that answers to neither interface is a wrong argument, hence E_INVALIDARG.
  const bool sketch = KxAnswers(dimension, IidOf<DimensionConstraint>());
  KX_REQUIRE(sketch || KxAnswers(dimension, IidOf<FeatureDimension>()), E_INVALIDARG);
  // An object of the right kind that lacks the internal support interface gives E_FAIL instead,
  // and this must be known before its internal object is fetched.
  KX_REQUIRE(KxAnswers(dimension, IidOf<_IKxObjectSupport>()), E_FAIL);
  RSeIDed* internal = KxGetInternalObject(dimension);
  // Stays null when the internal object is not of the expected class, so both branches share the
  // one check that follows them.
  RDxReal* parameter = nullptr;
  if (sketch) {
    const auto* constraint = KxMetaCast<RDxDimension2>(internal);
    parameter = constraint ? constraint->GetParameter() : nullptr;
  } else if (const auto* shown = KxMetaCast<UCxFeatureDimensionStateAttr>(internal)) {
    parameter = shown->GetFeatureDimReal();
  }
  KX_REQUIRE(parameter, E_FAIL);
  // The search is a service reached from the parameter, which is what a source dimension and the
  // model dimension showing it have in common.
  IKxDimensionService* service = KxGetInterface<IKxDimensionService>(parameter);
  KX_REQUIRE(service, E_FAIL);
  DUx3DDimension* promoting = nullptr;
  KX_TRY(service->FindPromotingDimension(*parameter, promoting));
  // The source is a proper dimension, but no model dimension shows it: this is reported as
  // E_INVALIDARG, while a failure inside the search keeps its own code.
  KX_REQUIRE(promoting, E_INVALIDARG);
  return Hub().GetAnnotationObjectAs(promoting, nullptr, KX_IID_AND_OUT(result));
}
