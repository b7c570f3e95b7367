/*
 * Provides the two kinds of tolerance feature definition that clients work with. The transient
 * kind keeps its own values as client objects, and nothing in the model changes until such a
 * definition is given to a feature or to the collection. The live kind keeps no values: its
 * getters read the owning feature, and its setters read a record, change one part and call
 * Redefine, so each successful change reaches the document at once. Copy leads from the live kind
 * to the transient one, turning the host's faces and children into client objects. The helpers at
 * the top sort the record's single list of children into annotations, child features and a datum.
 */
#include "annotations/gdt/tolerance/tolerance_feature_definitions.h"

#include <algorithm>

#include "annosvc/gdt_service.h"
#include "annotations/core/hub.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/enumerators/enumerator.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "idl/annotations/annotations.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/collections.h"

namespace {

using CKxModelAnnotationsEnum =
    CKxNewEnumT<ModelAnnotationsEnumerator, ModelAnnotation, kModelAnnotationsEnumeratorObject>;

// A list of features is taken by position only: a text index is read as its number.
class KxToleranceFeaturesSnapshot final : public KxSnapshot {
 public:
  using KxSnapshot::KxSnapshot;

 protected:
  // The text L"3" asks for position 3. No feature's name is compared, and a failed conversion is
  // the result of the lookup.
  HRESULT FindName(const std::wstring& name, LONG& index) const override {
    return KxConvertVariant(CComVariant(name.c_str()), index);
  }
};

using CKxModelToleranceFeaturesEnum =
    CKxNewEnumT<ModelToleranceFeaturesEnumerator, ModelToleranceFeature,
                kModelToleranceFeaturesEnumeratorObject, KxToleranceFeaturesSnapshot>;

// Objects are told apart by their identity, whichever interface a client passes.
bool IsSameObject(IUnknown* first, IUnknown* second) {
  // COM requires an object to return the same pointer whenever it is asked for IUnknown, whereas
  // its other interfaces may differ in address. Two null pointers would compare as equal, so the
  // callers refuse null before they search.
  return CComQIPtr<IUnknown>(first) == CComQIPtr<IUnknown>(second);
}

auto FindObject(std::vector<CComPtr<IDispatch>>& objects, IDispatch* object) {
  return std::ranges::find_if(
      objects, [object](const CComPtr<IDispatch>& held) { return IsSameObject(held, object); });
}

// The reasons for which a definition refuses to take a child, or to give one up.
constexpr std::wstring_view kHeldAlready = L" is held by the definition already";
constexpr std::wstring_view kNotHeld = L" is not held by the definition";

// Serves the annotations and the child features of a transient definition. An object is refused if
// it is held already, even through another interface, so one removal is enough to take it out
// again. Its kind is not tested here: any non-null object is accepted.
HRESULT AppendObject(std::vector<CComPtr<IDispatch>>& objects, IDispatch* object) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(FindObject(objects, object) == objects.end(),
             KxFailBecauseOfArgument(E_FAIL, kHeldAlready));
  objects.emplace_back(object);
  return S_OK;
}

HRESULT RemoveObject(const KxObject& holder, std::vector<CComPtr<IDispatch>>& objects,
                     IDispatch* object) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const auto found = FindObject(objects, object);
  // Once the document is closed, a failed search is blamed on that and not on the argument. An
  // object that is found is still removed from a closed document's definition, because the list
  // belongs to the definition.
  KX_REQUIRE(found != objects.end(), KxIsDocumentClosed(holder)
                                         ? KxFailClosed(E_FAIL)
                                         : KxFailBecauseOfArgument(E_FAIL, kNotHeld));
  // Erasing keeps the order of the remaining objects, which is the order in which the enumerators
  // list them.
  objects.erase(found);
  return S_OK;
}

// The feature's annotations, as clients see them in its context.
HRESULT CollectToleranceFeatureAnnotations(CKxModelToleranceFeature& feature,
                                           const KxToleranceFeatureRecord& record,
                                           std::vector<CComPtr<IDispatch>>& objects) {
  // The record's children are the host's own objects of mixed kinds. Those that are no annotations
  // are skipped without an error, but an annotation that cannot be handed out fails the whole
  // call, so a client does not mistake a partial list for a full one.
  KX_REQUIRE(feature.Factory(), E_FAIL);
  CComPtr<CKxModelAnnotations> hub;
  KX_TRY(KxGetModelAnnotations(*feature.Factory(), hub));
  for (RDxConstraint* child : record.children) {
    if (auto* annotation = KxMetaCast<DUx3DAnnotation>(child)) {
      CComPtr<ModelAnnotation> object;
      KX_TRY(hub->GetAnnotationObjectAs(annotation, feature.Occurrence(), KX_IID_AND_OUT(&object)));
      KX_REQUIRE(object, E_FAIL);
      objects.emplace_back(object);
    }
  }
  return S_OK;
}

HRESULT CollectToleranceFeatureChildren(CKxModelToleranceFeature& feature,
                                        const KxToleranceFeatureRecord& record,
                                        std::vector<CComPtr<IDispatch>>& objects) {
  for (RDxConstraint* child : record.children) {
    // The counterpart of the function above, with the opposite filter: only tolerance features
    // pass. They come from the feature's own collection and in its occurrence, so children appear
    // in the same context as their parent.
    if (KxIsA<DUx3daToleranceFeature>(child)) {
      CComPtr<ModelToleranceFeature> object;
      KX_TRY(
          feature.Collection().GetObjectAs(child, feature.Occurrence(), KX_IID_AND_OUT(&object)));
      KX_REQUIRE(object, E_FAIL);
      objects.emplace_back(object);
    }
  }
  return S_OK;
}

// The first child that is a datum; null for none.
DUx3daDatumCollector* ToleranceFeatureDatum(const KxToleranceFeatureRecord& record) {
  for (RDxConstraint* child : record.children) {
    if (auto* datum = KxMetaCast<DUx3daDatumCollector>(child)) {
      return datum;
    }
  }
  return nullptr;
}

}  // namespace

// The live getter and the feature's own get_Faces share this function. The collection keeps the
// order of the given faces, and an empty list gives an empty collection, not null.
HRESULT KxMakeToleranceFeatureFaces(CCalvoraPvtFactory& factory,
                                    const std::vector<MIxENTITY>& faces,
                                    IKxComponentOccurrence* occurrence, FaceCollection** result) {
  KX_CLEAR_OUT(result);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  KxObjectList items;
  for (const MIxENTITY& face : faces) {
    // The slot is appended first and then filled in place. If a face cannot be resolved, the
    // function returns at once and the list with its empty slot is dropped, so no collection with
    // a gap gets out.
    KX_TRY(objects->ObjectFromEntity(face, occurrence, KX_IID_AND_OUT(&items.emplace_back())));
  }
  const CComPtr<CKxFaceCollection> collection =
      KxNew<CKxFaceCollection>(KxCollectionContents(std::move(items)));
  KX_REQUIRE(collection, E_OUTOFMEMORY);
  return KxHandOut(collection, result);
}

// Something that is no collection gives E_INVALIDARG, while a collection with an item that is no
// face gives E_FAIL. After a failure the output may hold the faces read so far, so callers should
// read into a local list.
HRESULT KxReadToleranceFeatureFaces(IDispatch* collection, std::vector<CComPtr<Face>>& faces) {
  faces.clear();
  const CComQIPtr<ObjectCollection> items(collection);
  KX_REQUIRE(items, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(items->get_Count(&count));
  // Collections count from 1: with a count of 2, items 1 and 2 are read.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(items->get_Item(index, &item));
    const CComQIPtr<Face> face(item);
    KX_REQUIRE(face, E_FAIL);
    faces.emplace_back(face);
  }
  return S_OK;
}

// Both kinds of definition list their child features through this function, so indexing by text
// behaves the same for either.
HRESULT KxMakeToleranceFeaturesEnumerator(const std::vector<CComPtr<IDispatch>>& features,
                                          ModelToleranceFeaturesEnumerator** result) {
  return KxCreate<CKxModelToleranceFeaturesEnum>(result, features);
}

CKxTransientModelToleranceFeatureDefinition::CKxTransientModelToleranceFeatureDefinition(
    CCalvoraPvtFactory* factory, LONG type)
    : KxAutomation(factory), factory_(factory) {
  // The kind is stored as the number given, without a range check; put_FeatureType does the same.
  values_.type = type;
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

// A transient definition belongs to no feature, not even when it was copied from one, so its
// parent is null.
HRESULT CKxTransientModelToleranceFeatureDefinition::get_Parent(ModelToleranceFeature** result) {
  return KxGetNullObject(result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Annotations(
    ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  return KxCreate<CKxModelAnnotationsEnum>(result, values_.annotations);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::AddAnnotation(IDispatch* annotation) {
  return AppendObject(values_.annotations, annotation);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::RemoveAnnotation(IDispatch* annotation) {
  return RemoveObject(*this, values_.annotations, annotation);
}

// The copy takes the faces too, in their order, since `Add` reads them.
HRESULT CKxTransientModelToleranceFeatureDefinition::Copy(
    ModelToleranceFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelToleranceFeatureDefinition> copy =
      KxNew<CKxTransientModelToleranceFeatureDefinition>(factory_, values_.type);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // The new definition gets its own lists, so adding or removing in one does not show in the
  // other. The faces, annotations and children in them are the same objects, held by both.
  copy->SetValues(values_);
  return KxHandOut(copy, result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Faces(FaceCollection** result) {
  KX_CLEAR_OUT(result);
  // The client gets a collection made from a copy of the list. Changing that collection leaves the
  // definition alone; put_Faces is the way to change its faces.
  KxObjectList faces(values_.faces.begin(), values_.faces.end());
  const CComPtr<CKxFaceCollection> collection =
      KxNew<CKxFaceCollection>(KxCollectionContents(std::move(faces)));
  KX_REQUIRE(collection, E_OUTOFMEMORY);
  return KxHandOut(collection, result);
}

// An empty collection leaves the faces as they are; a refused one too.
HRESULT CKxTransientModelToleranceFeatureDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  // Reading goes into a local list, and the held faces are replaced only after every item has
  // proved to be a face. A collection whose third item is something else therefore changes
  // nothing.
  std::vector<CComPtr<Face>> read;
  KX_TRY(KxExplainRefusal(KxReadToleranceFeatureFaces(faces, read), L"Faces",
                          KxArgumentFault::kWrongKind, L"a collection of faces"));
  if (!read.empty()) {
    values_.faces = std::move(read);
  }
  return S_OK;
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_FeatureType(
    ToleranceFeatureTypeEnum* type) {
  return KxGetValue(static_cast<ToleranceFeatureTypeEnum>(values_.type), type);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::put_FeatureType(
    ToleranceFeatureTypeEnum type) {
  values_.type = type;
  return S_OK;
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_ChildFeatures(
    ModelToleranceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  return KxMakeToleranceFeaturesEnumerator(values_.children, result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::AddChildFeature(IDispatch* feature) {
  return AppendObject(values_.children, feature);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::RemoveChildFeature(IDispatch* feature) {
  return RemoveObject(*this, values_.children, feature);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Datum(ModelDatum** result) {
  return KxHandOutOrNull(values_.datum, result);
}

// Null is accepted and takes the datum away.
HRESULT CKxTransientModelToleranceFeatureDefinition::put_Datum(ModelDatum* datum) {
  values_.datum = datum;
  return S_OK;
}

CKxModelToleranceFeatureDefinition::CKxModelToleranceFeatureDefinition(
    CKxModelToleranceFeature& feature)
    : KxAutomation(feature) {}

// The cast relies on the constructor, which accepts no owner but a CKxModelToleranceFeature.
CKxModelToleranceFeature& CKxModelToleranceFeatureDefinition::Feature() const {
  return OwnerAs<CKxModelToleranceFeature>();
}

HRESULT CKxModelToleranceFeatureDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelToleranceFeatureDefinition::get_Parent(ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  return Feature().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelToleranceFeatureDefinition::get_Annotations(ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  std::vector<CComPtr<IDispatch>> objects;
  KX_TRY(CollectToleranceFeatureAnnotations(Feature(), record, objects));
  return KxCreate<CKxModelAnnotationsEnum>(result, objects);
}

// The four methods that add or remove annotations and child features end here, because the host
// keeps both in one list. The full record is read, one entry is changed and the whole is written
// back, so a single call is a single redefinition. Null is refused before the feature is read.
HRESULT CKxModelToleranceFeatureDefinition::EditChild(IDispatch* object, bool adding) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  // The record holds the host's objects, so the client's object is first traced to the one it
  // stands for. An object with no constraint of the model behind it cannot be a child.
  auto* child = KxMetaCast<RDxConstraint>(KxGetInternalObject(object));
  KX_REQUIRE(child, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                                     L"an annotation or a tolerance feature of the model"));
  // The comparison is by the host's pointer. With children {a, b}, adding b is refused, adding c
  // writes {a, b, c}, and removing a writes {b}.
  const auto found = std::ranges::find(record.children, child);
  if (adding) {
    KX_REQUIRE(found == record.children.end(), KxFailBecauseOfArgument(E_FAIL, kHeldAlready));
    record.children.push_back(child);
  } else {
    KX_REQUIRE(found != record.children.end(), KxFailBecauseOfArgument(E_FAIL, kNotHeld));
    record.children.erase(found);
  }
  return Feature().Redefine(record);
}

HRESULT CKxModelToleranceFeatureDefinition::AddAnnotation(IDispatch* annotation) {
  return EditChild(annotation, true);
}

HRESULT CKxModelToleranceFeatureDefinition::RemoveAnnotation(IDispatch* annotation) {
  return EditChild(annotation, false);
}

HRESULT CKxModelToleranceFeatureDefinition::AddChildFeature(IDispatch* feature) {
  return EditChild(feature, true);
}

HRESULT CKxModelToleranceFeatureDefinition::RemoveChildFeature(IDispatch* feature) {
  return EditChild(feature, false);
}

// Makes a transient definition from the feature's present state. Faces, annotations and children
// are resolved in the feature's occurrence, and the first that fails ends the copy. The result is
// no longer tied to the feature: a client edits it freely and applies it through the feature's
// put_Definition.
HRESULT CKxModelToleranceFeatureDefinition::Copy(ModelToleranceFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  KX_REQUIRE(Feature().Factory(), E_FAIL);
  CCalvoraPvtFactory& factory = *Feature().Factory();
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  KxToleranceFeatureValues values;
  values.type = record.featureType;
  for (const MIxENTITY& entity : record.faces) {
    KX_REQUIRE(entity.Kind() == MIxKind::kFace, E_FAIL);
    CComPtr<Face> face;
    KX_TRY(objects->ObjectFromEntity(entity, Feature().Occurrence(), KX_IID_AND_OUT(&face)));
    KX_REQUIRE(face, E_FAIL);
    values.faces.push_back(face);
  }
  KX_TRY(CollectToleranceFeatureAnnotations(Feature(), record, values.annotations));
  KX_TRY(CollectToleranceFeatureChildren(Feature(), record, values.children));
  CComPtr<ModelDatum> datum;
  // The datum alone may fail without failing the copy, which is then made without one. A feature
  // that has no datum takes the success path with null.
  if (SUCCEEDED(get_Datum(&datum))) {
    values.datum = datum;
  }
  const CComPtr<CKxTransientModelToleranceFeatureDefinition> copy =
      KxNew<CKxTransientModelToleranceFeatureDefinition>(&factory, values.type);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  copy->SetValues(std::move(values));
  return KxHandOut(copy, result);
}

HRESULT CKxModelToleranceFeatureDefinition::get_Faces(FaceCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  DUx3daToleranceFeature* feature = nullptr;
  // The faces are taken straight from the feature, which spares the copy of children and client
  // that ReadFeature would make.
  KX_TRY(Feature().GetToleranceFeature(feature));
  KX_REQUIRE(Feature().Factory(), E_FAIL);
  return KxMakeToleranceFeatureFaces(*Feature().Factory(), feature->GetFaces(),
                                     Feature().Occurrence(), result);
}

// Faces can only be taken away here: a copy is given faces, and then redefines the feature.
HRESULT CKxModelToleranceFeatureDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_FAIL, L"Faces", KxArgumentFault::kNotGiven));
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  // Only the count of the collection is used, so any ObjectCollection will do, whatever its items
  // would be.
  const CComQIPtr<ObjectCollection> items(faces);
  KX_REQUIRE(items, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kWrongKind,
                                     L"an empty ObjectCollection"));
  LONG count = 0;
  KX_TRY(items->get_Count(&count));
  // This is the reverse of the transient definition, where an empty collection changes nothing.
  // Here a count of 0 clears the feature's faces, and a count of 1 or more is refused before any
  // edit.
  KX_REQUIRE(count == 0, KxFailBecause(E_INVALIDARG,
                                       L"Faces can only be emptied here: a copy of the "
                                       L"definition given faces redefines the feature"));
  record.faces.clear();
  return Feature().Redefine(record);
}

// A kind that clients have no name for reads as the first.
HRESULT CKxModelToleranceFeatureDefinition::get_FeatureType(ToleranceFeatureTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(Feature().GetToleranceFeature(feature));
  const int code = feature->GetFeatureType();
  // The host's codes run from 0 to kLastFeatureType, both included. Code 1 reads as
  // kFirstToleranceFeature + 1, while -1 or kLastFeatureType + 1 reads as kFirstToleranceFeature.
  const bool named = code >= 0 && code <= DUx3daToleranceFeature::kLastFeatureType;
  *type = static_cast<ToleranceFeatureTypeEnum>(kFirstToleranceFeature + (named ? code : 0));
  return S_OK;
}

HRESULT CKxModelToleranceFeatureDefinition::put_FeatureType(ToleranceFeatureTypeEnum type) {
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  // The record uses the clients' numbering, into which ReadFeature shifts the host's code, so the
  // value goes in without conversion. Faces and children are written back as they were read.
  record.featureType = type;
  return Feature().Redefine(record);
}

HRESULT CKxModelToleranceFeatureDefinition::get_ChildFeatures(
    ModelToleranceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  std::vector<CComPtr<IDispatch>> objects;
  KX_TRY(CollectToleranceFeatureChildren(Feature(), record, objects));
  return KxMakeToleranceFeaturesEnumerator(objects, result);
}

HRESULT CKxModelToleranceFeatureDefinition::get_Datum(ModelDatum** result) {
  KX_CLEAR_OUT(result);
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  DUx3daDatumCollector* datum = ToleranceFeatureDatum(record);
  // Having no datum is a normal state and gives S_OK with null; a factory is needed only when
  // there is a datum to hand out.
  if (!datum) {
    return S_OK;
  }
  KX_REQUIRE(Feature().Factory(), E_FAIL);
  return Feature().Factory()->GetObjectFromRefInContext(datum, Feature().Occurrence(),
                                                        KX_IID_AND_OUT(result));
}

// The feature has one datum at most: a new one takes the place of the old.
HRESULT CKxModelToleranceFeatureDefinition::put_Datum(ModelDatum* datum) {
  KxToleranceFeatureRecord record;
  KX_TRY(Feature().ReadFeature(record));
  DUx3daDatumCollector* given = nullptr;
  // Null is allowed and means that the feature shall have no datum. An object that is given but
  // has no datum of the model behind it is refused before anything changes.
  if (datum) {
    given = KxMetaCast<DUx3daDatumCollector>(KxGetInternalObject(datum));
    KX_REQUIRE(given, E_FAIL);
  }
  DUx3daDatumCollector* present = ToleranceFeatureDatum(record);
  // Giving the datum that is there already ends here, which avoids an edit of the document that
  // would change nothing.
  if (present && present == given) {
    return S_OK;
  }
  // The datum sits in the same list as the other children, so it is replaced by removal and
  // appending: {x, d1, y} given d2 becomes {x, y, d2}. Without the removal, ToleranceFeatureDatum
  // would go on finding d1, since it stops at the first datum.
  std::erase(record.children, present);
  if (given) {
    record.children.push_back(given);
  }
  return Feature().Redefine(record);
}
