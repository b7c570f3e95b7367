/*
 * Reads and edits the face, gap, offset direction and points of a rip in two forms behind one
 * RipDefinition interface. The transient form keeps what a client sets in its own fields and turns
 * it into a KxRipValues in GetValues. The live form holds no values: it reads them from the rip
 * feature and sends edits to the host's rip operations. The points of a live rip are reached
 * through a view made for the rip's present kind. Points from clients pass through KxReadRipPoint
 * in both forms, and the live form's Copy leads back to a transient one.
 */
#include "features/sheetmetal/rip/rip_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "apikit/object_handle.h"
#include "apikit/object_support.h"
#include "core/arguments/faces.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/rip/rip_feature.h"
#include "features/sheetmetal/values.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/points.h"
#include "idl/sketch3d/points.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_points.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "workfeatures/definitions/resolvers.h"

namespace {

// False for a rip across its face, which needs no point, and for a value that is no rip type at
// all. GetValues has let the first go by before it asks, so there a false means an unknown type.
bool IsAtPoints(LONG type) {
  return type == kSinglePointRipType || type == kPointToPointRipType;
}

// A gap at points, as the rip's own check judges it.
HRESULT ReadGap(CCalvoraPvtFactory* factory, const VARIANT& gap, KxFeatureValue& value) {
  // The argument becomes a length first, since the check judges its number. When the check
  // refuses, value is already filled, so callers read into a local and use it only on success.
  KX_TRY(KxReadSheetMetalValue(factory, gap, RDxUnitKind::kLength, value));
  return KxRefuseFault(MBxWhyRipGapMakesNothing(value.number));
}

// The object that a point of a rip stands for, as the rip's occurrence shows it: what the client
// gave, or the edge that it was taken from.
HRESULT ResolveStoredPoint(CCalvoraPvtFactory& factory, RDxPoint3& point,
                           IKxComponentOccurrence* context, IDispatch** result) {
  // A point taken from an edge has an RDxEdgePointId among its inputs, and one such input is
  // enough to answer with the edge. Without this search a client that gave an edge would not get
  // that edge back.
  for (const RDxNode* input : point.Dependencies()) {
    if (KxIsA<RDxEdgePointId>(input)) {
      return KxResolvers::ResolveEdgeOfPoint(factory, point, result, context);
    }
  }
  return KxResolvers::ResolvePoint(factory, point, result, context);
}

// An empty face or a null factory gives E_FAIL before an object is asked for. The occurrence is
// the context that the face is shown in: null from the transient definition, the feature's own
// from the live one.
HRESULT WrapFace(CCalvoraPvtFactory* factory, const MIxENTITY& face,
                 IKxComponentOccurrence* occurrence, Face** result) {
  KX_REQUIRE(factory && face, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  return objects->ObjectFromEntity(face, occurrence, KX_IID_AND_OUT(result));
}

}  // namespace

// Sorts the object by the interfaces that it answers and fills the member of point that fits:
// entity for a work point or a 3D sketch point, sketchPoint for a 2D sketch point, vertex or edge
// for topology. The point is reset first, so nothing from an earlier read survives a refusal.
HRESULT KxReadRipPoint(IDispatch* object, KxRipPoint& point, std::wstring_view argument) {
  point = {};
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // The list of accepted kinds goes only with kWrongKind. An object refused as kGone is of an
  // accepted kind already, so the list would tell the client nothing.
  const auto refuse = [&](KxArgumentFault fault) {
    return KxRefuseArgument(E_FAIL, argument, fault,
                            fault == KxArgumentFault::kWrongKind
                                ? L"a work point, a sketch point, a vertex or an edge"
                                : L"");
  };
  // Without this interface there is no handle to read, so the object counts as the wrong kind
  // whatever else it answers.
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, refuse(KxArgumentFault::kWrongKind));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  if (KxAnswersAny<WorkPoint, SketchPoint3D>(object)) {
    point.entity = handle.As<RDxPoint3>();
  } else if (KxAnswers(object, IidOf<SketchPoint>())) {
    // A sketch point without geometry does not fail here. It leaves the point empty, and the check
    // at the end refuses it as gone.
    if (const auto* geometry = handle.Detail<RDxIGeometry2>()) {
      point.sketchPoint = *geometry;
    }
  } else if (KxAnswersAny<Vertex, Edge>(object)) {
    const auto* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity, refuse(KxArgumentFault::kGone));
    // The kind of the entity decides, not the interface that was answered, so the host gets a
    // vertex or an edge in the member meant for it and anything else is refused.
    if (entity->Kind() == MIxKind::kVertex) {
      point.vertex = *entity;
    } else {
      KX_REQUIRE(entity->Kind() == MIxKind::kEdge, refuse(KxArgumentFault::kWrongKind));
      point.edge = *entity;
    }
  } else {
    return refuse(KxArgumentFault::kWrongKind);
  }
  // One that stands for nothing is no point to rip from.
  KX_REQUIRE(!point.IsEmpty(), refuse(KxArgumentFault::kGone));
  return S_OK;
}

// The transient definition.

CKxTransientRipDefinition::CKxTransientRipDefinition(CSheetMetalPvtFactory& owner,
                                                     const MIxFACE& face)
    : KxAutomation(owner), face_(face) {
  // The gap starts as the text of the active style's gap size. A constructor has no result to
  // return, so the outcome stays in defaults_ until CheckMade is asked; whoever makes a definition
  // must ask it before handing the object out.
  CComPtr<SheetMetalStyle> style;
  CComBSTR gap;
  defaults_ = GetActiveSheetMetalStyle(style);
  if (SUCCEEDED(defaults_) && style) {
    defaults_ = style->get_GapSize(&gap);
  }
  if (SUCCEEDED(defaults_)) {
    // A null BSTR is a valid empty string, but a std::wstring must not be built from a null
    // pointer, hence the test.
    gap_.text = gap ? std::wstring(gap) : std::wstring();
  }
}

// Points are kept as the client's objects and turned into geometry only here, so one of the wrong
// kind or one that is gone is refused now and not when it was set. Which points are read depends
// on ripType_ alone: after SetPointToPointRip and then SetSinglePointRip, second_ still holds the
// old end point but is not looked at.
HRESULT CKxTransientRipDefinition::GetValues(KxRipValues& values) const {
  values = {};
  // The face was read when it was set and may have been deleted since.
  KX_REQUIRE(face_, KxFailByOwnRule(*this, E_FAIL, L"the definition's face is deleted"));
  values.face = face_;
  values.offsetDirection = offsetDirection_;
  values.gap = gap_;
  values.ripType = ripType_;
  // A rip across its face is complete at this stage. The gap and direction have gone into values
  // even so.
  if (ripType_ == kFaceExtentsRipType) {
    return S_OK;
  }
  KX_REQUIRE(IsAtPoints(ripType_) && first_,
             KxFailBecause(E_FAIL, L"the definition has no point to rip from"));
  KX_TRY(KxReadRipPoint(first_, values.first));
  if (ripType_ == kPointToPointRipType) {
    KX_REQUIRE(second_, KxFailBecause(E_INVALIDARG, L"the definition has no point to rip to"));
    KX_TRY(KxReadRipPoint(second_, values.second));
  }
  return S_OK;
}

// Null, as this definition belongs to no rip of the model.
HRESULT CKxTransientRipDefinition::get_Parent(IDispatch** parent) {
  return KxGetValue(nullptr, parent);
}

HRESULT CKxTransientRipDefinition::get_Face(Face** face) {
  KX_CLEAR_OUT(face);
  return WrapFace(GetSheetMetalPvtFactory().Factory(), face_, nullptr, face);
}

HRESULT CKxTransientRipDefinition::put_Face(Face* face) {
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"Face", KxArgumentFault::kNotGiven));
  // Read into a local, so that a refused face leaves the present one in place.
  MIxFACE entity;
  KX_TRY(KxReadFace(face, entity));
  face_ = entity;
  return S_OK;
}

HRESULT CKxTransientRipDefinition::get_RipType(RipTypeEnum* type) {
  return KxGetValue(static_cast<RipTypeEnum>(ripType_), type);
}

// Null for each rip type, those at points included; the points leave this object through
// GetValues.
HRESULT CKxTransientRipDefinition::get_RipTypeDefinition(IDispatch** definition) {
  return KxGetValue(nullptr, definition);
}

namespace {

// The face and points of a rip at one point or between two, each named as its member names it.
HRESULT RequireRipPoints(const Face* face, const IDispatch* first, const IDispatch* second,
                         LONG type) {
  // Refusals use the names that the client sees: a missing first point is "point" for a rip at one
  // point and "startPoint" for a rip between two. The second point is not asked for when there is
  // one point, where the callers pass null.
  const bool single = type == kSinglePointRipType;
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  KX_REQUIRE(first, KxRefuseArgument(E_INVALIDARG, single ? L"point" : L"startPoint",
                                     KxArgumentFault::kNotGiven));
  KX_REQUIRE(single || second,
             KxRefuseArgument(E_INVALIDARG, L"endPoint", KxArgumentFault::kNotGiven));
  return S_OK;
}

}  // namespace

// Missing arguments and a gap that makes nothing are refused before any field is written. The
// points are tested only for null and kept as they are; their kind is judged later, in GetValues.
HRESULT CKxTransientRipDefinition::SetAtPoints(Face* face, IDispatch* first, IDispatch* second,
                                               const VARIANT& gap, LONG direction, LONG type) {
  KX_TRY(RequireRipPoints(face, first, second, type));
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  KxFeatureValue value;
  KX_TRY(ReadGap(factory, gap, value));
  // Each value is kept as it is read, so a face that is refused leaves the ones before it.
  gap_ = value;
  offsetDirection_ = direction;
  first_ = first;
  if (type == kPointToPointRipType) {
    second_ = second;
  }
  KX_TRY(KxNameTheArgument(put_Face(face), L"face"));
  // The type comes last, so a refused face leaves the definition at its former kind.
  ripType_ = type;
  return S_OK;
}

HRESULT CKxTransientRipDefinition::SetSinglePointRip(Face* face, IDispatch* point, VARIANT gap,
                                                     PartFeatureExtentDirectionEnum direction) {
  return SetAtPoints(face, point, nullptr, gap, direction, kSinglePointRipType);
}

HRESULT CKxTransientRipDefinition::SetPointToPointRip(Face* face, IDispatch* startPoint,
                                                      IDispatch* endPoint, VARIANT gap,
                                                      PartFeatureExtentDirectionEnum direction) {
  return SetAtPoints(face, startPoint, endPoint, gap, direction, kPointToPointRipType);
}

// Changes the face and the type only. The gap, direction and points of an earlier call stay,
// though GetValues no longer reads the points.
HRESULT CKxTransientRipDefinition::SetFaceExtentsRip(Face* face) {
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  KX_TRY(put_Face(face));
  ripType_ = kFaceExtentsRipType;
  return S_OK;
}

HRESULT CKxTransientRipDefinition::Copy(RipDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_FAIL;
}

// The views of a rip's points.

CKxRipTypeDefBase::CKxRipTypeDefBase(CKxRipDefinition& owner) : KxObject(KxOwner(&owner)) {}

// The type is read from the rip at each call, because a client can hold a view while the rip
// changes. With a view of a rip at one point, a later SetPointToPointRip makes the stored type
// kPointToPoint while Kind() still gives kSinglePoint, and the view's calls end here with E_FAIL.
HRESULT CKxRipTypeDefBase::GetRip(RDxFeature*& rip) const {
  auto& owner = OwnerAs<CKxRipDefinition>();
  MBxRipType type = {};
  KX_TRY(owner.GetRipType(type));
  KX_REQUIRE(type == Kind(), E_FAIL);
  rip = owner.Feature().GetInternalFeature();
  return rip ? S_OK : E_FAIL;
}

HRESULT CKxRipTypeDefBase::get_Parent(RipDefinition** parent) {
  KX_CLEAR_OUT(parent);
  return OwnerAs<CKxRipDefinition>().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxRipTypeDefBase::get_Gap(Parameter** gap) {
  KX_CLEAR_OUT(gap);
  RDxFeature* rip = nullptr;
  // Called for its check of the kind; the parameter itself comes from the feature.
  KX_TRY(GetRip(rip));
  return OwnerAs<CKxRipDefinition>().Feature().GetStateParameter(MBxRip::kGap, gap);
}

HRESULT CKxRipTypeDefBase::get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  RDxFeature* rip = nullptr;
  KX_TRY(GetRip(rip));
  return KxGetOffsetDirection(rip->GetValue(MBxRip::kOffsetDirection), direction);
}

HRESULT CKxRipTypeDefBase::put_OffsetDirection(PartFeatureExtentDirectionEnum direction) {
  RDxFeature* rip = nullptr;
  // GetRip holds the view to its kind, which BeginEdit does not check. BeginEdit then sets rip
  // once more from the same feature and adds the operations.
  KX_TRY(GetRip(rip));
  IKxRipOperations* operations = nullptr;
  KX_TRY(OwnerAs<CKxRipDefinition>().BeginEdit(rip, operations));
  return operations->SetRipOffsetDirection(*rip, direction);
}

HRESULT CKxRipTypeDefBase::GetPoint(bool first, IDispatch** point) {
  KX_CLEAR_OUT(point);
  RDxFeature* rip = nullptr;
  KX_TRY(GetRip(rip));
  RDxPoint3* stored = rip->GetState(first ? MBxRip::kFirstPoint : MBxRip::kSecondPoint);
  KX_REQUIRE(stored && Factory(), E_FAIL);
  // The feature's occurrence goes along, so a rip seen through an occurrence answers with a point
  // seen the same way.
  return ResolveStoredPoint(*Factory(), *stored, OwnerAs<CKxRipDefinition>().Feature().Occurrence(),
                            point);
}

HRESULT CKxRipTypeDefBase::SetPoint(bool first, IDispatch* point) {
  // The name is left empty because Point, StartPoint and EndPoint all arrive here.
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  RDxFeature* rip = nullptr;
  KX_TRY(GetRip(rip));
  KxRipPoint resolved;
  // The point is read before the edit begins, so a refused object leaves the rip as it was.
  KX_TRY(KxReadRipPoint(point, resolved));
  IKxRipOperations* operations = nullptr;
  KX_TRY(OwnerAs<CKxRipDefinition>().BeginEdit(rip, operations));
  return operations->SetRipPoint(*rip, first, resolved);
}

// The live definition.

CKxRipDefinition::CKxRipDefinition(CKxRipFeature& feature) : KxAutomation(feature) {}

CKxRipFeature& CKxRipDefinition::Feature() const {
  return OwnerAs<CKxRipFeature>();
}

// Gives plain pointers that the caller does not release. It does not look at the rip's type, so an
// edit that holds for one kind only must check that first.
HRESULT CKxRipDefinition::BeginEdit(RDxFeature*& rip, IKxRipOperations*& operations) const {
  rip = Feature().GetInternalFeature();
  KX_REQUIRE(rip, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Feature().Hub().Factory(), service));
  operations = &service->Rips();
  return S_OK;
}

HRESULT CKxRipDefinition::GetRipType(MBxRipType& type) const {
  return Feature().GetStateValue(MBxRip::kRipType, type);
}

HRESULT CKxRipDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxRipDefinition::get_Face(Face** face) {
  KX_CLEAR_OUT(face);
  RDxFace* stored = nullptr;
  KX_TRY(Feature().GetState(MBxRip::kFace, stored));
  // The stored face can stand for several entities or for none. The first one is the answer, and
  // none gives E_FAIL.
  const std::vector<MIxENTITY> entities = stored->GetEntities();
  KX_REQUIRE(!entities.empty(), E_FAIL);
  return WrapFace(Factory(), entities.front(), Feature().Occurrence(), face);
}

HRESULT CKxRipDefinition::put_Face(Face* face) {
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"Face", KxArgumentFault::kNotGiven));
  MIxFACE entity;
  KX_TRY(KxReadFace(face, entity));
  RDxFeature* rip = nullptr;
  IKxRipOperations* operations = nullptr;
  KX_TRY(BeginEdit(rip, operations));
  return operations->SetRipFace(*rip, entity);
}

HRESULT CKxRipDefinition::get_RipType(RipTypeEnum* type) {
  KX_CLEAR_OUT(type);
  MBxRipType stored = {};
  KX_TRY(GetRipType(stored));
  const LONG code = KxCodeOfRipType(stored);
  // Zero marks a stored type that has no code for clients.
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<RipTypeEnum>(code), type);
}

// A rip across its face has no points to show, so the answer is S_OK with a null definition;
// callers must test the pointer as well as the result.
HRESULT CKxRipDefinition::get_RipTypeDefinition(IDispatch** definition) {
  KX_CLEAR_OUT(definition);
  MBxRipType type = {};
  KX_TRY(GetRipType(type));
  if (type == MBxRipType::kFaceExtents) {
    return S_OK;
  }
  CComPtr<CKxRipTypeDefBase> view;
  if (type == MBxRipType::kSinglePoint) {
    KX_TRY(typeDefinition_.GetOfType(
        kSinglePointRipTypeDefObject,
        [&](CComPtr<CKxRipTypeDefBase>& made) {
          made = KxNew<CKxSinglePointRipTypeDef>(*this).p;
          return S_OK;
        },
        view));
  } else {
    // Takes in whatever is neither across the face nor at one point. For a type other than
    // kPointToPoint the view's own check would still give E_FAIL.
    KX_TRY(typeDefinition_.GetOfType(
        kPointToPointRipTypeDefObject,
        [&](CComPtr<CKxRipTypeDefBase>& made) {
          made = KxNew<CKxPointToPointRipTypeDef>(*this).p;
          return S_OK;
        },
        view));
  }
  return KxHandOut(view, definition);
}

// All arguments are gathered in a local KxRipValues and reach the rip in one ModifyRip, so a
// refused argument changes nothing. Unlike the transient form, this one reads the points at once.
HRESULT CKxRipDefinition::SetAtPoints(Face* face, IDispatch* first, IDispatch* second,
                                      const VARIANT& gap, LONG direction, LONG type) {
  KX_TRY(RequireRipPoints(face, first, second, type));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Feature().Hub().Factory(), service));
  KxRipValues values;
  KX_TRY(KxNameTheArgument(KxReadFace(face, values.face), L"face"));
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(ReadGap(Factory(), gap, values.gap));
  KX_TRY(
      KxReadRipPoint(first, values.first, type == kPointToPointRipType ? L"startPoint" : L"point"));
  if (type == kPointToPointRipType) {
    KX_TRY(KxReadRipPoint(second, values.second, L"endPoint"));
  }
  RDxFeature* rip = Feature().GetInternalFeature();
  KX_REQUIRE(rip, E_FAIL);
  values.offsetDirection = direction;
  values.ripType = type;
  return service->Rips().ModifyRip(*rip, values);
}

HRESULT CKxRipDefinition::SetSinglePointRip(Face* face, IDispatch* point, VARIANT gap,
                                            PartFeatureExtentDirectionEnum direction) {
  return SetAtPoints(face, point, nullptr, gap, direction, kSinglePointRipType);
}

HRESULT CKxRipDefinition::SetPointToPointRip(Face* face, IDispatch* startPoint, IDispatch* endPoint,
                                             VARIANT gap,
                                             PartFeatureExtentDirectionEnum direction) {
  return SetAtPoints(face, startPoint, endPoint, gap, direction, kPointToPointRipType);
}

HRESULT CKxRipDefinition::SetFaceExtentsRip(Face* face) {
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  KxRipValues values;
  KX_TRY(KxReadFace(face, values.face));
  RDxFeature* rip = nullptr;
  IKxRipOperations* operations = nullptr;
  KX_TRY(BeginEdit(rip, operations));
  // Only the face and the type are filled in; the other values go to ModifyRip as a new
  // KxRipValues has them.
  values.ripType = kFaceExtentsRipType;
  return operations->ModifyRip(*rip, values);
}

// Reads this definition back through its own members and gives the results to the setters of a new
// transient one, so the copy passes the same checks as values from a client.
HRESULT CKxRipDefinition::Copy(RipDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  CComPtr<Face> face;
  KX_TRY(get_Face(&face));
  MIxFACE entity;
  KX_TRY(KxReadFace(face, entity));
  RipTypeEnum type = {};
  KX_TRY(get_RipType(&type));
  CComPtr<IDispatch> view;
  // Besides giving the view, this fills typeDefinition_, which is read below. The local reference
  // keeps the view in use until the copy is finished.
  KX_TRY(get_RipTypeDefinition(&view));
  const CComPtr<CKxTransientRipDefinition> made =
      KxNew<CKxTransientRipDefinition>(*sheetMetal, entity);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->CheckMade());
  // The rip's gap and direction are not carried over here; the copy keeps the defaults that it was
  // made with.
  if (type == kFaceExtentsRipType) {
    KX_TRY(made->SetFaceExtentsRip(face));
    return KxHandOut(made, copy);
  }
  // A copy that its own setter refuses is given up, and so is the call.
  CKxRipTypeDefBase* points = typeDefinition_.Get();
  KX_REQUIRE(points, E_FAIL);
  CComPtr<Parameter> gap;
  PartFeatureExtentDirectionEnum direction = {};
  CComPtr<IDispatch> first;
  KX_TRY(points->get_Gap(&gap));
  KX_TRY(points->get_OffsetDirection(&direction));
  KX_TRY(points->GetPoint(true, &first));
  // The gap travels as the Parameter object, not as a number, and the setter's ReadGap takes the
  // length from it. The variant holds a reference of its own until the scope ends.
  const CComVariant gapValue(static_cast<IDispatch*>(gap.p));
  if (type == kSinglePointRipType) {
    KX_TRY(made->SetSinglePointRip(face, first, gapValue, direction));
  } else {
    CComPtr<IDispatch> second;
    KX_TRY(points->GetPoint(false, &second));
    KX_TRY(made->SetPointToPointRip(face, first, second, gapValue, direction));
  }
  return KxHandOut(made, copy);
}
