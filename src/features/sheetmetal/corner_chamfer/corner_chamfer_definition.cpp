#include "features/sheetmetal/corner_chamfer/corner_chamfer_definition.h"

#include <algorithm>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/factory/private_factory.h"
#include "features/base/topology_listing.h"
#include "features/sheetmetal/corner_chamfer/corner_chamfer_feature.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// The modeler entity behind a client's face or edge: E_FAIL for an object that has no way back
// to the model, the failure of its pathed object, or a null entity.
HRESULT EntityOf(IDispatch* object, MIxENTITY& entity, std::wstring_view argument) {
  entity = {};
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                                       L"an object of the model"));
  FBxPathedObject pathed;
  KX_TRY(support->GetPathedObject(&pathed));
  const auto* modeler = pathed.As<MIxFBxObject>();
  entity = modeler ? modeler->Entity() : MIxENTITY();
  return S_OK;
}

bool Bounds(const MIxFACE& face, const MIxEDGE& edge) {
  const std::vector<MIxEDGE> bounding = face.Related<MIxEDGE>();
  return std::ranges::find(bounding, edge) != bounding.end();
}

// A parameter's expression as a text VARIANT.
HRESULT ExpressionOf(Parameter* parameter, CComVariant& value) {
  KX_REQUIRE(parameter, E_FAIL);
  CComBSTR text;
  KX_TRY(parameter->get_Expression(&text));
  value = CComVariant(std::wstring_view(text.m_str ? text.m_str : L""));
  return S_OK;
}

}  // namespace

// The transient definition.

CKxTransientCornerChamferDefinition::CKxTransientCornerChamferDefinition(
    CSheetMetalPvtFactory& owner, EdgeCollection& edges, CComVariant distance)
    : KxAutomation(owner), edges_(&edges), distance_(std::move(distance)) {}

HRESULT CKxTransientCornerChamferDefinition::CheckLength(const VARIANT& value) const {
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::wstring text;
  return KxSetLengthFromVariant(factory, value, text);
}

HRESULT CKxTransientCornerChamferDefinition::CheckAngle(const VARIANT& value) const {
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::wstring text;
  return KxSetAngleFromVariant(factory, value, text);
}

HRESULT CKxTransientCornerChamferDefinition::ReadEdges(EdgeCollection* edges,
                                                       std::vector<MIxEDGE>& read,
                                                       std::wstring_view argument) const {
  return CKxSheetMetalFeatureDefinitionBase::ReadEdges(
      edges, read, CKxSheetMetalFeatureDefinitionBase::kAnyEdge, argument,
      GetSheetMetalPvtFactory().Factory());
}

HRESULT CKxTransientCornerChamferDefinition::get_ChamferDefinition(ChamferDefinition** definition) {
  return KxGetValue(nullptr, definition);
}

HRESULT CKxTransientCornerChamferDefinition::get_ChamferType(LONG* type) {
  return KxGetValue(type_, type);
}

HRESULT CKxTransientCornerChamferDefinition::Copy(CornerChamferDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

HRESULT CKxTransientCornerChamferDefinition::get_Edges(EdgeCollection** edges) {
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxTransientCornerChamferDefinition::put_Edges(EdgeCollection* edges) {
  std::vector<MIxEDGE> read;
  KX_TRY(ReadEdges(edges, read, L"Edges"));
  edges_ = edges;
  return S_OK;
}

HRESULT CKxTransientCornerChamferDefinition::get_Parent(IDispatch** parent) {
  return KxGetValue(nullptr, parent);
}

HRESULT CKxTransientCornerChamferDefinition::SetDistance(EdgeCollection* edges, VARIANT distance) {
  std::vector<MIxEDGE> read;
  KX_TRY(ReadEdges(edges, read, L"edges"));
  KX_TRY(CheckLength(distance));
  type_ = kDistanceChamfer;
  edges_ = edges;
  return distance_.Copy(&distance);
}

HRESULT CKxTransientCornerChamferDefinition::SetDistanceAndAngle(EdgeCollection* edges,
                                                                 IDispatch* face, VARIANT distance,
                                                                 VARIANT angle) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  std::vector<MIxEDGE> read;
  KX_TRY(ReadEdges(edges, read, L"edges"));
  MIxENTITY entity;
  KX_TRY(EntityOf(face, entity, L"face"));
  const MIxFACE modelerFace(entity);
  KX_REQUIRE(modelerFace,
             KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind, L"a face"));
  KX_REQUIRE(
      std::ranges::all_of(read, [&](const MIxEDGE& edge) { return Bounds(modelerFace, edge); }),
      KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind,
                       L"a face that the edges bound"));
  KX_TRY(CheckLength(distance));
  KX_TRY(CheckAngle(angle));
  type_ = kDistanceAndAngleChamfer;
  edges_ = edges;
  face_ = face;
  KX_TRY(distance_.Copy(&distance));
  return angle_.Copy(&angle);
}

HRESULT CKxTransientCornerChamferDefinition::SetTwoDistances(IDispatch* edge, IDispatch* face,
                                                             VARIANT distanceOne,
                                                             VARIANT distanceTwo) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  MIxENTITY faceEntity;
  KX_TRY(EntityOf(face, faceEntity, L"face"));
  const MIxFACE modelerFace(faceEntity);
  KX_REQUIRE(
      modelerFace && modelerFace.Plane(),
      KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind, L"a planar face"));
  MIxENTITY edgeEntity;
  KX_TRY(EntityOf(edge, edgeEntity, L"edge"));
  const MIxEDGE modelerEdge(edgeEntity);
  KX_REQUIRE(modelerEdge && modelerEdge.IsLinear() && Bounds(modelerFace, modelerEdge),
             KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                              L"a straight edge of the face"));
  KX_TRY(CheckLength(distanceOne));
  KX_TRY(CheckLength(distanceTwo));
  // The collection that the client gave becomes the one edge.
  KX_REQUIRE(edges_, E_FAIL);
  KX_TRY(edges_->Clear());
  KX_TRY(edges_->Add(edge));
  type_ = kTwoDistancesChamfer;
  face_ = face;
  KX_TRY(distance_.Copy(&distanceOne));
  return secondDistance_.Copy(&distanceTwo);
}

// The live definition.

CKxCornerChamferDefinition::CKxCornerChamferDefinition(CKxCornerChamferFeature& feature)
    : Served(feature) {}

HRESULT CKxCornerChamferDefinition::get_ChamferType(LONG* type) {
  KX_CLEAR_OUT(type);
  const RDxFeature* chamfer = GetInternalFeature();
  KX_REQUIRE(chamfer, E_FAIL);
  LONG read = 0;
  KX_TRY(KxReadChamferType(*chamfer, read));
  return KxGetValue(read, type);
}

HRESULT CKxCornerChamferDefinition::GetKindDefinition(
    CComPtr<KxChamferDefinitionBase>& definition) {
  definition = nullptr;
  LONG type = 0;
  KX_TRY(get_ChamferType(&type));
  CKxPartFeatureBase& feature = GetFeature();
  return kind_.GetOfType(
      KxChamferDefinitionTypeOf(type),
      [&](CComPtr<KxChamferDefinitionBase>& made) -> HRESULT {
        switch (type) {
          case kDistanceChamfer:
            made = KxNew<CKxDistanceChamferDef>(feature).p;
            return S_OK;
          case kDistanceAndAngleChamfer:
            made = KxNew<CKxDistanceAndAngleChamferDef>(feature).p;
            return S_OK;
          case kTwoDistancesChamfer:
            made = KxNew<CKxTwoDistancesChamferDef>(feature).p;
            return S_OK;
          default:
            return E_FAIL;
        }
      },
      definition);
}

HRESULT CKxCornerChamferDefinition::get_ChamferDefinition(ChamferDefinition** definition) {
  KX_CLEAR_OUT(definition);
  CComPtr<KxChamferDefinitionBase> kind;
  KX_TRY(GetKindDefinition(kind));
  return KxHandOut(kind, definition);
}

HRESULT CKxCornerChamferDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  const RDxFeature* chamfer = GetInternalFeature();
  const RDxEdgeSet* set = chamfer ? chamfer->GetState(MBxChamfer::kEdges) : nullptr;
  KX_REQUIRE(set && Factory(), E_FAIL);
  const KxListingRule rule{.noneWhenEmpty = true, .occurrence = GetContextOccurrence()};
  return KxListEdgeSet(*Factory(), *set, rule, edges);
}

HRESULT CKxCornerChamferDefinition::put_Edges(EdgeCollection* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxCornerChamferDefinition::SetDistance(EdgeCollection* edges, VARIANT) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxCornerChamferDefinition::SetDistanceAndAngle(EdgeCollection* edges, IDispatch* face,
                                                        VARIANT, VARIANT) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxCornerChamferDefinition::SetTwoDistances(IDispatch* edge, IDispatch* face, VARIANT,
                                                    VARIANT) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxCornerChamferDefinition::Copy(CornerChamferDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<EdgeCollection> edges;
  KX_TRY(get_Edges(&edges));
  if (!edges) {
    KX_TRY(KxCreate<CKxEdgeCollection>(&edges));
  }
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientCornerChamferDefinition> made =
      KxNew<CKxTransientCornerChamferDefinition>(*sheetMetal, *edges, CComVariant(0.0));
  KX_REQUIRE(made, E_OUTOFMEMORY);
  LONG type = 0;
  KX_TRY(get_ChamferType(&type));
  CComPtr<KxChamferDefinitionBase> kind;
  KX_TRY(GetKindDefinition(kind));
  CComPtr<Parameter> parameter;
  CComVariant first;
  CComVariant second;
  CComPtr<Face> face;
  switch (type) {
    case kDistanceChamfer:
      KX_TRY(kind->GetDistance(&parameter));
      KX_TRY(ExpressionOf(parameter, first));
      KX_TRY(made->SetDistance(edges, first));
      break;
    case kDistanceAndAngleChamfer: {
      KX_TRY(kind->GetDistance(&parameter));
      KX_TRY(ExpressionOf(parameter, first));
      parameter = nullptr;
      KX_TRY(kind->GetAngle(&parameter));
      KX_TRY(ExpressionOf(parameter, second));
      KX_TRY(kind->GetFace(&face));
      KX_TRY(made->SetDistanceAndAngle(edges, face, first, second));
      break;
    }
    case kTwoDistancesChamfer: {
      KX_TRY(kind->GetDistanceOne(&parameter));
      KX_TRY(ExpressionOf(parameter, first));
      parameter = nullptr;
      KX_TRY(kind->GetDistanceTwo(&parameter));
      KX_TRY(ExpressionOf(parameter, second));
      KX_TRY(kind->GetFace(&face));
      CComPtr<IDispatch> item;
      KX_TRY(edges->get_Item(1, &item));
      const CComQIPtr<Edge> edge(item);
      KX_REQUIRE(edge, E_FAIL);
      KX_TRY(made->SetTwoDistances(edge, face, first, second));
      break;
    }
    default:
      return E_FAIL;
  }
  return KxHandOut(made, copy);
}
