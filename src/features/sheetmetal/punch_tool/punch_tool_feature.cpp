/*
 * Implements the punch tool feature for clients, and the collection that places new ones. Getters
 * read the feature's node, its transform map or its argument slots directly, and give defaults or
 * null for what a punch does not have. Setters check the client's input first where it is an
 * object, then go through BeginEdit to the punch tool service, which makes the change.
 * AddPunchTool shares the readers for centers and definitions with the setters, so both apply the
 * same rules on document and sketch. Stamp definitions are opened through the table service and
 * reach the punch as a template GUID.
 */
#include "features/sheetmetal/punch_tool/punch_tool_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_handle.h"
#include "components/hub/reference_components.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/sheetmetal/punch_tool_service.h"
#include "features/sheetmetal/values.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/points.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qstamp/qstamp_definition.h"
#include "tabledriven/qstamp/template_descriptors.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/table_service.h"

namespace {

// One client code and the flags that stand for it in the model; both conversions below search the
// same table, so a new row serves reading and writing alike.
struct RepresentationCode {
  LONG code;
  MBxPunchRepresentation flags;
};

// Flags that the table leaves out read as the default, as a punch without the choice does.
constexpr RepresentationCode kRepresentationCodes[] = {
    {kFormedPunchRepresentation, {true, false, false}},
    {kSketchPunchRepresentation, {false, true, false}},
    {kFormedAndCenterMarkPunchRepresentation, {false, false, true}},
    {kCenterMarkPunchRepresentation, {false, true, true}},
};

// The flags must match a row in full. {false, true, true} gives kCenterMarkPunchRepresentation,
// while {true, true, false} is in no row and reads as the default. An empty optional equals no row
// either.
LONG CodeOfRepresentation(const std::optional<MBxPunchRepresentation>& flags) {
  for (const RepresentationCode& row : kRepresentationCodes) {
    if (flags == row.flags) {
      return row.code;
    }
  }
  return kDefaultPunchRepresentation;
}

// A code outside the table, kDefaultPunchRepresentation among them, gives the empty flag set. That
// is also what put_PunchRepresentation assumes for a punch that stores no flags.
MBxPunchRepresentation RepresentationOfCode(LONG code) {
  for (const RepresentationCode& row : kRepresentationCodes) {
    if (row.code == code) {
      return row.flags;
    }
  }
  return {};
}

// The sketch points where a punch tool stamps, all of one sketch. `notAPoint` for an item that
// is no sketch point; the refusals say why of `argument`.
HRESULT ReadCenters(const CCalvoraPvtFactory* factory, IUnknown* centers, HRESULT notAPoint,
                    std::wstring_view argument, RDxSketchOccGeoms& points) {
  // The list is filled item by item, so after a failure it can hold the points read so far;
  // callers use it only on success.
  points.clear();
  return KxForEachItem(centers, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(
        KxAnswers(item, IidOf<SketchPoint>()),
        KxRefuseArgument(notAPoint, argument, KxArgumentFault::kWrongKind, L"sketch points"));
    const KxObjectHandle handle = KxGetObjectHandle(item);
    const auto* geometry = handle.Detail<RDxIGeometry2>();
    // The item is of the right interface by now, so a missing geometry or sketch means that the
    // point behind it no longer exists, and the refusal says so.
    KX_REQUIRE(geometry && *geometry && geometry->GetPlanarSketch(),
               KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
    // A punch stands on points of its own part: those of another would put it there.
    KX_TRY(KxRequireOwnNode(factory, geometry->GetPlanarSketch(), argument));
    // Comparing with the first point is enough, since each point accepted before was held to the
    // same sketch.
    KX_REQUIRE(points.empty() || points.front().GetPlanarSketch() == geometry->GetPlanarSketch(),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                L"points of one sketch"));
    points.push_back(geometry->GetSketchOccGeom());
    return S_OK;
  });
}

// The template of a definition of this library and document; E_INVALIDARG for another object or
// a definition of another document (whose handle this document's service could know as one of its
// own), E_FAIL for one without a handle.
HRESULT TemplateOfDefinition(CCalvoraPvtFactory* factory, qStampDefinition* definition,
                             UTxGUID& guid) {
  // The cast tells this library's own definitions from foreign implementations of the same
  // interface, which have no handle to read.
  auto* made = dynamic_cast<CKxqStampDefinition*>(KxObject::From(definition));
  KX_REQUIRE(made, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                                    L"a stamp definition"));
  KX_REQUIRE(made->Factory() == factory,
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kOtherDocument));
  const ULONGLONG handle = made->GetDefinitionHandle();
  KX_REQUIRE(handle, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kGone));
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(factory, service));
  return service->GetStampDefinitionTemplate(handle, guid);
}

}  // namespace

HRESULT KxGetPunchToolService(CCalvoraPvtFactory* factory, IKxPunchToolService*& service) {
  // Cleared first, so that a caller sees null and no stale pointer when there is no factory.
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  return factory->Borrow(&_IKxTarvelonDocumentSupport::GetPunchToolService, service);
}

// The feature.

CKxPunchToolFeature::CKxPunchToolFeature(const KxFeatureSubject& subject)
    : CKxPartFeature(subject) {}

CKxPunchToolFeature::~CKxPunchToolFeature() = default;

// Each setter starts its edit here. A feature whose node is gone fails with E_FAIL before the
// service is looked up, and on success the punch can be dereferenced.
HRESULT CKxPunchToolFeature::BeginEdit(MBRDxPunchToolFeature*& punch,
                                       IKxPunchToolService*& service) const {
  punch = PunchNode();
  KX_REQUIRE(punch, E_FAIL);
  return KxGetPunchToolService(Hub().Factory(), service);
}

HRESULT CKxPunchToolFeature::GetTransformMap(const RDxPunchToolTransformMap*& map) const {
  const MBRDxPunchToolFeature* punch = PunchNode();
  // A missing node and a node without a map give the same E_FAIL, so success means that the map is
  // not null.
  map = punch ? punch->GetState(MBRDxPunchToolFeature::kTransformMap) : nullptr;
  return map ? S_OK : E_FAIL;
}

HRESULT CKxPunchToolFeature::get_Definition(qStampDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOutMade(definition_.GetOrCreate(*this, true), KX_IID_AND_OUT(definition));
}

// A definition that is not this library's is refused, as any object of a wrong kind is.
HRESULT CKxPunchToolFeature::put_Definition(qStampDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  MBRDxPunchToolFeature* punch = nullptr;
  IKxPunchToolService* service = nullptr;
  // The punch is checked before the definition, so a feature that is gone answers E_FAIL even when
  // the definition would be refused as well.
  KX_TRY(BeginEdit(punch, service));
  UTxGUID guid;
  KX_TRY(TemplateOfDefinition(Hub().Factory(), definition, guid));
  return service->SetPunchToolTemplate(*punch, guid);
}

// A punch tool that a fixture placed without a template has no descriptor.
HRESULT CKxPunchToolFeature::get_TemplateDescriptor(IDispatch** descriptor) {
  KX_CLEAR_OUT(descriptor);
  const MBRDxPunchToolFeature* punch = PunchNode();
  CCalvoraPvtFactory* factory = Hub().Factory();
  KX_REQUIRE(punch && factory, E_FAIL);
  const std::optional<UTxGUID>& guid = punch->GetStampTemplate();
  KX_REQUIRE(guid, E_FAIL);
  return KxGetqStampTemplateDescriptor(factory, *guid, KX_IID_AND_OUT(descriptor));
}

HRESULT CKxPunchToolFeature::get_Centers(ObjectCollection** centers) {
  KX_CLEAR_OUT(centers);
  const RDxPunchToolTransformMap* map = nullptr;
  KX_TRY(GetTransformMap(map));
  KX_REQUIRE(Factory(), E_FAIL);
  // A point that is gone is no centre any more; undo brings it back.
  std::vector<RSeFatTransactedRef> points;
  for (const RDxSketchOccGeom& center : map->GetCenterpoints()) {
    if (const RDxGeometry2* point = center.GetGeometry(); point && !point->IsDeleted()) {
      points.emplace_back(point);
    }
  }
  // With every point gone the list is empty, and it is still handed to the factory: having no
  // centers left is not treated as an error here.
  return Factory()->MakeCollectionFromRefs(points, Occurrence(), KX_IID_AND_OUT(centers));
}

HRESULT CKxPunchToolFeature::put_Centers(ObjectCollection* centers) {
  KX_REQUIRE(centers, KxRefuseArgument(E_INVALIDARG, L"Centers", KxArgumentFault::kNotGiven));
  // Refuses a feature without a node before the client's collection is walked. The pointer used
  // for the edit is taken afterwards, by BeginEdit.
  KX_REQUIRE(PunchNode(), E_FAIL);
  RDxSketchOccGeoms points;
  KX_TRY(ReadCenters(Factory(), centers, E_INVALIDARG, L"Centers", points));
  MBRDxPunchToolFeature* punch = nullptr;
  IKxPunchToolService* service = nullptr;
  KX_TRY(BeginEdit(punch, service));
  return service->SetPunchToolCenters(*punch, points);
}

HRESULT CKxPunchToolFeature::get_Angle(Parameter** angle) {
  KX_CLEAR_OUT(angle);
  const RDxPunchToolTransformMap* map = nullptr;
  KX_TRY(GetTransformMap(map));
  RDxReal* stored = map->GetAngle();
  // Unlike the depth, a missing angle is a failure and not a null result.
  KX_REQUIRE(stored && Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(stored, KX_IID_AND_OUT(angle));
}

HRESULT CKxPunchToolFeature::get_Depth(Parameter** depth) {
  KX_CLEAR_OUT(depth);
  const MBRDxPunchToolFeature* punch = PunchNode();
  KX_REQUIRE(punch, E_FAIL);
  // The depth has no fixed place among the arguments, so it is searched by kind and role. The
  // position found is also the state slot: a depth at position 2 is read from slot 2.
  const std::optional<std::size_t> position =
      punch->FindArgument(MBxPunchArgumentKind::kReal, MBxPunchArgumentRole::kDepth);
  // A punch without a depth argument succeeds with a null parameter, so clients have to test the
  // result and not only the return code.
  if (!position) {
    return S_OK;
  }
  return GetStateParameter(RDxStateSlot<RDxReal>{*position}, depth);
}

HRESULT CKxPunchToolFeature::get_PunchAcrossBends(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const MBRDxPunchToolFeature* punch = PunchNode();
  KX_REQUIRE(punch, E_FAIL);
  const std::optional<std::size_t> position =
      punch->FindArgument(MBxPunchArgumentKind::kBool, MBxPunchArgumentRole::kPunchAcrossBends);
  // A punch that lacks the argument reads as false, so the setter below can compare against it
  // without a special case.
  if (!position) {
    return KxGetFlag(false, value);
  }
  return GetStateFlag(RDxStateSlot<bool>{*position}, value);
}

HRESULT CKxPunchToolFeature::put_PunchAcrossBends(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_PunchAcrossBends(&current));
  // Compares truth and not raw values: a client's 1 equals the stored VARIANT_TRUE, which is -1.
  // An equal value returns before the service is called, so writing false to a punch without the
  // argument changes nothing.
  if ((current != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  MBRDxPunchToolFeature* punch = nullptr;
  IKxPunchToolService* service = nullptr;
  KX_TRY(BeginEdit(punch, service));
  return service->SetPunchAcrossBends(*punch, value != VARIANT_FALSE);
}

HRESULT CKxPunchToolFeature::get_Unfoldable(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const MBRDxPunchToolFeature* punch = PunchNode();
  KX_REQUIRE(punch, E_FAIL);
  // The choice may never have been stored; such a punch reads as not unfoldable.
  return KxGetFlag(punch->GetUnfoldable().value_or(false), value);
}

HRESULT CKxPunchToolFeature::put_Unfoldable(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  // Reading through the getter brings its E_FAIL for a missing node along, and an unset choice
  // counts as false, so only a real change reaches the service.
  KX_TRY(get_Unfoldable(&current));
  if ((current != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  MBRDxPunchToolFeature* punch = nullptr;
  IKxPunchToolService* service = nullptr;
  KX_TRY(BeginEdit(punch, service));
  return service->SetPunchUnfoldable(*punch, value != VARIANT_FALSE);
}

HRESULT CKxPunchToolFeature::get_PunchRepresentation(PunchRepresentationTypeEnum* value) {
  KX_CLEAR_OUT(value);
  const MBRDxPunchToolFeature* punch = PunchNode();
  KX_REQUIRE(punch, E_FAIL);
  return KxGetValue(
      static_cast<PunchRepresentationTypeEnum>(CodeOfRepresentation(punch->GetRepresentation())),
      value);
}

HRESULT CKxPunchToolFeature::put_PunchRepresentation(PunchRepresentationTypeEnum value) {
  MBRDxPunchToolFeature* punch = nullptr;
  IKxPunchToolService* service = nullptr;
  KX_TRY(BeginEdit(punch, service));
  const MBxPunchRepresentation flags = RepresentationOfCode(value);
  // The flags are compared, not the codes. A punch with {true, true, false} reads as the default
  // code, yet writing the default must still replace its flags; comparing codes would skip that.
  if (punch->GetRepresentation().value_or(MBxPunchRepresentation{}) == flags) {
    return S_OK;
  }
  return service->SetPunchRepresentation(*punch, flags);
}

// The collection.

HRESULT CKxPunchToolFeatures::AddPunchTool(ObjectCollection* centers, qStampDefinition* definition,
                                           const VARIANT& angle, bool option,
                                           PunchToolFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(centers, KxRefuseArgument(E_INVALIDARG, L"centers", KxArgumentFault::kNotGiven));
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  // From here to the placing call everything is only looked up or read, so a refused argument
  // returns before the service is asked to create a feature.
  IKxPunchToolService* service = nullptr;
  KX_TRY(KxGetPunchToolService(Factory(), service));
  RDxSketchOccGeoms points;
  // An item that is no sketch point gives E_FAIL here, where put_Centers gives E_INVALIDARG for
  // the same mistake.
  KX_TRY(ReadCenters(Factory(), centers, E_FAIL, L"centers", points));
  // An angle left out is none; one that cannot be read is refused, not taken for none.
  KxFeatureValue turn{0.0, L"0.0"};
  if (!KxIsMissing(angle)) {
    // The reader fills both the text and the number of the angle, and both go to the service. Left
    // out, they stay at "0.0" and 0.0.
    KX_TRY(KxNameTheArgument(KxReadSheetMetalValue(Factory(), angle, RDxUnitKind::kAngle, turn),
                             L"angle"));
  }
  UTxGUID guid;
  KX_TRY(TemplateOfDefinition(Factory(), definition, guid));
  MBRDxPunchToolFeature* punch = nullptr;
  KX_TRY(service->PlacePunchTool(points, guid, turn.text, turn.number, option, punch));
  // Placing that gives no feature has failed, whatever the service said.
  KX_REQUIRE(punch, E_FAIL);
  return Hub().GetFeatureObject(punch, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPunchToolFeatures::Add(ObjectCollection* centers, qStampDefinition* definition,
                                  VARIANT angle, PunchToolFeature** result) {
  return AddPunchTool(centers, definition, angle, false, result);
}

// Differs from Add only in the flag, which Add fixes at false; any nonzero VARIANT_BOOL counts as
// true.
HRESULT CKxPunchToolFeatures::AddEx(ObjectCollection* centers, qStampDefinition* definition,
                                    VARIANT angle, VARIANT_BOOL option, PunchToolFeature** result) {
  return AddPunchTool(centers, definition, angle, option != VARIANT_FALSE, result);
}

HRESULT CKxPunchToolFeatures::CreateqStampDefinition(BSTR fileName, qStampDefinition** result) {
  KX_CLEAR_OUT(result);
  // A null BSTR is by convention an empty string, so both forms are refused in the same way, and
  // the view below is made only from a real string.
  KX_REQUIRE(fileName && fileName[0],
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty));
  IKxPunchToolService* service = nullptr;
  KX_TRY(KxGetPunchToolService(Factory(), service));
  IKxTableService* tables = nullptr;
  // Failures of the table service are not passed on: whatever its code, the client gets E_FAIL.
  KX_REQUIRE(SUCCEEDED(KxGetTableService(Factory(), tables)), E_FAIL);
  const std::wstring name(BstrView(fileName));
  bool serves = false;
  // Asked before opening, so a file that cannot serve as a stamp never gets a handle that would
  // have to be released.
  KX_REQUIRE(SUCCEEDED(tables->CanServeAsStamp(name, serves)) && serves, E_FAIL);
  ULONGLONG handle = 0;
  // Zero is no valid handle, so a success that leaves it at zero counts as a failure too.
  KX_REQUIRE(SUCCEEDED(tables->OpenStampDefinition(name, handle)) && handle, E_FAIL);
  const CComPtr<CKxqStampDefinition> made = KxNew<CKxqStampDefinition>(*this, handle);
  // The handle is already open, and without the object nobody else would give it back, so it is
  // released here before the memory failure is reported.
  if (!made) {
    tables->ReleaseStampDefinition(handle);
    return E_OUTOFMEMORY;
  }
  return KxHandOut(made, result);
}
