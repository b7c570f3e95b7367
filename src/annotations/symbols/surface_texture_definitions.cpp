/*
 * Implements the two kinds of surface-texture definition: one that reads and writes a made symbol,
 * and one that keeps its own values and faces in memory. Both inherit the same value accessors,
 * which reach the data through the virtual ReadValues, WriteValues and GetStyle, so these
 * overrides decide where a value lives. Edits to a made symbol go through the annotation service,
 * while edits in memory just replace a field. Copying either kind yields an in-memory definition,
 * and faces are kept as pathed objects and turned into client objects on request.
 */
#include "annotations/symbols/surface_texture_definitions.h"

#include "annomodel/annotations.h"
#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/leaders/leaders.h"
#include "annotations/symbols/surface_texture_symbol.h"
#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "apikit/object_collection.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "platform/atl/com_bstr.h"

namespace {

// A new definition in memory with the values of `source`, either kind.
template <class Source>
HRESULT CopyDefinition(Source& source, ModelSurfaceTextureSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelSurfaceTextureSymbolDefinition> copy =
      KxNew<CKxTransientModelSurfaceTextureSymbolDefinition>(source.Factory());
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // The overload depends on the source: a made definition copies through the accessors, an
  // in-memory one copies its fields. A failure drops the half-filled copy, and the caller keeps
  // the cleared result.
  KX_TRY(source.CopyTo(*copy));
  return KxHandOut(copy, result);
}

// The faces as clients see them, in a collection of faces.
HRESULT HandOutFaces(CCalvoraPvtFactory* factory, const std::vector<FBxPathedObject>& faces,
                     FaceCollection** result) {
  KX_REQUIRE(factory, E_FAIL);
  KxObjectList objects;
  for (const FBxPathedObject& face : faces) {
    // The new empty slot receives the object directly. Its address is used only during this call,
    // so later growth of the list does no harm. One face that fails ends the whole call; no
    // partial collection is handed out.
    const HRESULT found =
        factory->GetObjectFromPathedObject(face, KX_IID_AND_OUT(&objects.emplace_back()));
    // A face that its document, closed, took with it is gone, whatever its code.
    KX_REQUIRE(found != E_INVALIDARG, KxFailGone(found));
    KX_TRY(found);
  }
  const CComPtr<CKxFaceCollection> collection =
      KxNew<CKxFaceCollection>(KxCollectionContents(objects));
  KX_REQUIRE(collection, E_OUTOFMEMORY);
  return KxHandOut(collection, result);
}

HRESULT GetService(CCalvoraPvtFactory* factory, IKxAnnotationService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  // A null service that came without an error is turned into E_FAIL, so callers may use the
  // pointer after success.
  return service ? S_OK : E_FAIL;
}

}  // namespace

CKxModelSurfaceTextureSymbolDefinitionBase::CKxModelSurfaceTextureSymbolDefinitionBase(
    CKxModelSurfaceTextureSymbol& symbol)
    : CKxModelSymbolDefinitionBase(symbol) {}

DUx3DSymbol* CKxModelSurfaceTextureSymbolDefinitionBase::GetInternalSymbol() {
  DUx3daSurfTxtConstraint* symbol = nullptr;
  // Any failure becomes null here, so callers of this form must test the pointer; GetSymbol keeps
  // the error code.
  return SUCCEEDED(GetSymbol(symbol)) ? symbol : nullptr;
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::GetSymbol(DUx3daSurfTxtConstraint*& symbol) {
  symbol = nullptr;
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  // An annotation of another type gives null and so E_FAIL. After S_OK the symbol is not null,
  // which the callers below rely on when they dereference it.
  symbol = KxMetaCast<DUx3daSurfTxtConstraint>(annotation);
  return symbol ? S_OK : E_FAIL;
}

bool CKxModelSurfaceTextureSymbolDefinitionBase::PositionIsOrigin() {
  const DUx3DSymbol* symbol = GetInternalSymbol();
  return symbol && !symbol->GetLeader(0);
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::get_ParentAnnotation(
    ModelSurfaceTextureSymbol** result) {
  KX_CLEAR_OUT(result);
  return Annotation().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::AddLeader(ObjectCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::ReadValues(DUxSurfTXTState& values) {
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  // This is a copy: changing it does not touch the symbol until it is passed to WriteValues.
  values = symbol->GetSymbolState();
  return S_OK;
}

// Written at the end, so that a failure before leaves the symbol as it was.
HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::WriteValues(DUxSurfTXTState& values,
                                                                bool cleanUp) {
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  if (cleanUp) {
    // The clean-up works on the caller's values through the reference, so the caller sees the
    // reset fields too, even if the edit that follows fails.
    KX_TRY(CleanUp(values));
  }
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  KxSurfaceTextureRecord record;
  // Only the state is filled in. The anchor, plane, leader, position and faces keep the record's
  // defaults, unlike the full record that BuildSurfaceTextureSymbol passes to the same service
  // call.
  record.state = values;
  return service->EditSurfaceTextureSymbol(*symbol, record);
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::CleanUp(DUxSurfTXTState& values) {
  DUxSurfaceTextureStyleWrapper style;
  KX_TRY(GetStyle(style));
  // The standard comes from the style on the symbol as it stands, since GetStyle reads the symbol
  // and not the values about to be written.
  ResetStandardFields(style.GetDraftingStandard(), values);
  return S_OK;
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::GetStyle(DUxSurfaceTextureStyleWrapper& style) {
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  // The state may hold no style, so this is tested before the dereference below.
  KX_REQUIRE(symbol->GetSymbolState().style, E_FAIL);
  style = *symbol->GetSymbolState().style;
  return S_OK;
}

// The faces are the geometry that the symbol is associated with.
HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::get_Faces(FaceCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  CComPtr<ObjectCollection> associated;
  KX_TRY(get_AssociatedGeometries(&associated));
  std::vector<FBxPathedObject> faces;
  KX_TRY(KxGetPathedObjectsOfCollection(associated, faces));
  return HandOutFaces(Factory(), faces, result);
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::put_Faces(ObjectCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  return put_AssociatedGeometries(faces);
}

HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::Copy(
    ModelSurfaceTextureSymbolDefinition** result) {
  return CopyDefinition(*this, result);
}

// Member by member, as a client would copy it: the target's own rules apply.
HRESULT CKxModelSurfaceTextureSymbolDefinitionBase::CopyTo(
    CKxTransientModelSurfaceTextureSymbolDefinition& target) {
  // The order of the steps below matters, because a put on the target can change values set
  // earlier, as the seventh text shows. A failure midway leaves the target partly filled.
  KX_TRY(CopySymbolTo(target));
  DraftingStandardEnum standard = {};
  KX_TRY(get_DraftingStandard(&standard));
  SurfaceTextureTypeEnum type = {};
  KX_TRY(get_SymbolType(&type));
  KX_TRY(target.put_SymbolType(type));
  using Flag = HRESULT (KxSurfaceTextureValues::*)(VARIANT_BOOL*);
  using SetFlag = HRESULT (KxSurfaceTextureValues::*)(VARIANT_BOOL);
  const std::pair<Flag, SetFlag> flags[] = {
      {&KxSurfaceTextureValues::get_ForcedTail, &KxSurfaceTextureValues::put_ForcedTail},
      {&KxSurfaceTextureValues::get_Majority, &KxSurfaceTextureValues::put_Majority},
      {&KxSurfaceTextureValues::get_AllAround, &KxSurfaceTextureValues::put_AllAround},
  };
  // The member pointers belong to the base that both definition classes share, so one pair reads
  // from this object and writes to the target.
  for (const auto& [get, put] : flags) {
    VARIANT_BOOL flag = VARIANT_FALSE;
    KX_TRY((this->*get)(&flag));
    KX_TRY((target.*put)(flag));
  }
  using Text = HRESULT (KxSurfaceTextureValues::*)(BSTR*);
  using SetText = HRESULT (KxSurfaceTextureValues::*)(BSTR);
  const auto copyText = [&](Text get, SetText put) {
    CComBSTR text;
    KX_TRY((this->*get)(&text));
    // A null text is replaced by the BSTR of a temporary, which lives until the end of the full
    // expression and thus through the put call. Moved into a narrower scope of its own, it would
    // be freed before put could read it.
    return (target.*put)(text ? text.m_str : CComBSTR(L"").m_str);
  };
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value0, &KxSurfaceTextureValues::put_Value0));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value1, &KxSurfaceTextureValues::put_Value1));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value2, &KxSurfaceTextureValues::put_Value2));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value3, &KxSurfaceTextureValues::put_Value3));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value6, &KxSurfaceTextureValues::put_Value6));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value7, &KxSurfaceTextureValues::put_Value7));
  LONG lay = 0;
  KX_TRY(get_DirectionOfLay(&lay));
  KX_TRY(target.put_DirectionOfLay(lay));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value4, &KxSurfaceTextureValues::put_Value4));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value8, &KxSurfaceTextureValues::put_Value8));
  // An empty eighth value resets the seventh, which the copy keeps.
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value7, &KxSurfaceTextureValues::put_Value7));
  KX_TRY(copyText(&KxSurfaceTextureValues::get_Value9, &KxSurfaceTextureValues::put_Value9));
  CComPtr<FaceCollection> faces;
  // The faces travel as client objects, and the target turns them back into paths. A face whose
  // document has closed therefore fails the copy here.
  KX_TRY(get_Faces(&faces));
  KX_TRY(target.put_Faces(faces));
  // The profile direction is carried over under this one standard, as read from the source above;
  // under others the target keeps what it has.
  if (standard == kDraftingStandard11) {
    LONG profile = 0;
    KX_TRY(get_ProfileDirection(&profile));
    KX_TRY(target.put_ProfileDirection(profile));
  }
  return S_OK;
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::get_ParentAnnotation(
    ModelSurfaceTextureSymbol** result) {
  // An in-memory definition has no annotation yet, so success comes with a null result, which
  // callers must test for.
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::AddLeader(ObjectCollection* points) {
  return AddLeaderOf(points, L"points");
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::AddLeaderOf(
    ObjectCollection* points, std::wstring_view argument) {
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(SupportsLeader(), E_FAIL);
  const CComPtr<CKxTransientModelLeader> leader = GetLeaderObject();
  KX_REQUIRE(leader, E_OUTOFMEMORY);
  // The points go into the leader object that belongs to this definition.
  // BuildSurfaceTextureSymbol later gets the same kind of object from GetLeaderObject and takes
  // its line from there.
  return leader->ReadLeaderPoints(points, argument);
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::ReadValues(DUxSurfTXTState& values) {
  values = values_;
  return S_OK;
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::WriteValues(DUxSurfTXTState& values,
                                                                         bool) {
  // The clean-up flag is ignored: the values are stored just as given, and no standard is
  // consulted at this point.
  values_ = values;
  return S_OK;
}

// The leader style of the surface-texture style that the standard gives symbols.
DUxLeaderStyle* CKxTransientModelSurfaceTextureSymbolDefinitionBase::GetLeaderStyle() {
  // The default style may be of another kind, or missing; the result is then null, so callers need
  // to test it.
  const auto* style = KxMetaCast<DUxSurfaceTextureStyle>(GetDefaultObjectStyle());
  return style ? style->GetLeaderStyle() : nullptr;
}

// The style that the document's active standard gives surface-texture symbols.
HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::GetStyle(
    DUxSurfaceTextureStyleWrapper& style) {
  // Only a standard that gives symbols a surface-texture style rules their slots.
  KX_REQUIRE(KxMetaCast<DUxSurfaceTextureStyle>(GetDefaultObjectStyle()), E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetService(Factory(), service));
  // Asked for on each call instead of being stored, so a definition that lives through a change of
  // the active standard follows the new one.
  style = service->GetDefaultSurfaceTextureStyle();
  return S_OK;
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::get_Faces(FaceCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  // The client objects are looked up anew on each call, since only paths are stored. A face can
  // thus be accepted by put_Faces and still be reported as gone here later.
  return HandOutFaces(Factory(), faces_, result);
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::put_Faces(ObjectCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_FAIL, L"Faces", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxCollectionToPathedObjects(Factory(), faces, objects));
  // The new list replaces the old one rather than adding to it. It is converted in a local first,
  // so a collection that fails to convert leaves the stored faces as they were.
  faces_ = std::move(objects);
  return S_OK;
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::Copy(
    ModelSurfaceTextureSymbolDefinition** result) {
  return CopyDefinition(*this, result);
}

HRESULT CKxTransientModelSurfaceTextureSymbolDefinitionBase::CopyTo(
    CKxTransientModelSurfaceTextureSymbolDefinition& target) {
  KX_TRY(CopySymbolTo(target));
  // Both sides keep the same fields, so they are copied whole, without the put_ rules. Values that
  // KeepRefused stored are carried over as well, which a copy through the accessors could refuse.
  target.values_ = values_;
  target.faces_ = faces_;
  return S_OK;
}
