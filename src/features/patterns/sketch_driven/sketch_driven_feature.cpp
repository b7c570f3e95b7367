/*
 * Makes sketch-driven patterns in a part or an assembly from a definition that the client fills in
 * beforehand. CreateDefinition checks the client's arguments and stores them in a transient
 * definition. Add later reads that definition back, gathers its values in one record and hands the
 * record to the feature service. Parts and assemblies share all the reading and checking and part
 * ways only at the service call.
 */
#include "features/patterns/sketch_driven/sketch_driven_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/collections.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "featsvc/feature_service.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_properties.h"

// The header declares this instantiation extern, so the code of the part's class is emitted here;
// without this line its users can be left with unresolved symbols.
template class CKxSketchDrivenPatternOf<CKxPartFeatureBase>;

// The definition has to be a transient one, as CreateDefinition makes. The service is called last,
// so a value refused on the way leaves the model without a new feature.
HRESULT CKxSketchDrivenPatternFeatures::Add(SketchDrivenPatternDefinition* definition,
                                            SketchDrivenPatternFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  CKxTransientSketchDrivenPatternDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given));
  CComPtr<ObjectCollection> features;
  KX_TRY(given->get_PatternedFeatures(&features));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(given->get_CreationMethod(&method));
  FeatureOperationEnum operation = kJoinOperation;
  KX_TRY(given->get_Operation(&operation));
  CComPtr<IDispatch> sketch;
  KX_TRY(given->get_Sketch(&sketch));
  CComPtr<IDispatch> basePoint;
  KX_TRY(given->get_BasePoint(&basePoint));
  CComPtr<ObjectCollection> faces;
  // Faces are optional: when the definition holds none, the record's collection stays null.
  if (IDispatch* heldFaces = given->HeldFaces()) {
    KX_TRY(KxNameTheProperty(KxDistinctFaceCollection(*Factory(), heldFaces, faces), L"Faces"));
  }
  // The host makes new solids or joins the copies to the bodies of what they copy.
  KX_REQUIRE(operation == kJoinOperation || operation == kNewBodyOperation,
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kWrongKind,
                              L"an operation that joins or makes new bodies"));
  KxSketchDrivenPatternRecord record;
  record.inputs.features = features;
  record.inputs.creationMethod = method;
  // The check above leaves two operations, so one flag can carry the choice: kNewBodyOperation
  // gives true and kJoinOperation gives false.
  record.inputs.createNewSolids = operation == kNewBodyOperation;
  record.faces = faces;
  record.sketch = sketch;
  record.basePoint = basePoint;
  // Add has no arguments called sketch, basePoint or faces, so a refusal of one of them is renamed
  // to the property of the definition that the client set.
  static constexpr KxPropertyOfArgument kProperties[] = {
      {L"sketch", L"Sketch"}, {L"basePoint", L"BasePoint"}, {L"faces", L"Faces"}};
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  if (!Side().IsPart()) {
    // An assembly's pattern is made on the assembly that contains the root fragment, a part's on
    // the root fragment itself.
    auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
    KX_REQUIRE(assembly, E_FAIL);
    RDxBodyModifyingFeature* made = nullptr;
    KX_TRY(KxNamePatternProperties(
        service->AssemblyFeatures().CreateSketchDrivenPattern(*assembly, record, made),
        kProperties));
    return WrapNewFeature(made, result);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(KxNamePatternProperties(
      service->Patterns().CreateSketchDrivenPattern(*root, record, feature), kProperties));
  return WrapNewFeature(feature, result);
}

HRESULT CKxSketchDrivenPatternFeatures::CreateDefinition(ObjectCollection* features,
                                                         IDispatch* sketch, VARIANT basePoint,
                                                         VARIANT faces,
                                                         SketchDrivenPatternDefinition** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(sketch, KxRefuseArgument(E_INVALIDARG, L"sketch", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientSketchDrivenPatternDefinition> made =
      KxNew<CKxTransientSketchDrivenPatternDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->put_PatternedFeatures(features));
  KX_TRY(made->put_Sketch(sketch));
  // The base point and the faces may be left out; the setter is then not called and the definition
  // keeps no value for them.
  if (!KxIsMissing(basePoint)) {
    CComPtr<IDispatch> point;
    KX_TRY(KxConvertVariant(basePoint, point));
    KX_TRY(made->put_BasePoint(point));
  }
  if (!KxIsMissing(faces)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(faces, object));
    // Leaving the argument out is allowed, but an argument that is given and converts to a null
    // object is refused.
    KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
    const CComQIPtr<FaceCollection> collection(object);
    KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                            L"a face collection"));
    KX_TRY(made->put_Faces(collection));
  }
  // The query takes the client's reference before `made` releases its own, so the definition
  // outlives this call.
  return made->QueryInterface(KX_IID_AND_OUT(result));
}
