/*
 * Makes, reads and edits silhouette curves of a 3D sketch. They come in two kinds, told apart by
 * the model curve's algorithm type: the plain kind has a body or faces as input and a
 * keep-coincident flag, the kind with options has a body, optional faces and two exclude flags.
 * Both travel in one `KxSilhouetteCurveInput`, filled from arguments by the reading helpers or
 * from the curve by `ReadDefinition`, and end in a call of the curve service. Properties of one
 * kind pass `GetOfKind` and fail on the other, while name and direction serve both.
 */
#include "sketch3d/curves/silhouette_curves.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/browser_name.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "features/base/topology_listing.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// Marks the kind with options. A curve with any other algorithm type is treated as plain.
constexpr LONG kOptions = RDxSilhouette3DCurves::kBodyAndOptions;

// The faces of a `FaceCollection`, in order; E_FAIL for an item that is no face of the model.
HRESULT CollectFaceCollection(FaceCollection* faces, std::vector<FBxPathedObject>& objects,
                              std::wstring_view argument = {}) {
  KX_REQUIRE(faces, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  LONG count = 0;
  // Failures of the collection itself are recoded to E_FAIL, so the caller gets one code whatever
  // the collection answered.
  KX_TRY(KxRecode(KxExplainFailure(faces->get_Count(&count), L"the faces cannot be read"), E_FAIL));
  // The collection counts from 1. With a count of 0 the loop does not run and the call succeeds
  // without adding a face, so a caller that needs at least one must check for it.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    FBxPathedObject object;
    KX_TRY(KxRecode(KxExplainFailure(faces->get_Item(index, &item), L"a face cannot be read"),
                    E_FAIL));
    // The kind is checked before the object is resolved, because an edge or a body could be
    // resolved to a model entity as well and would then land among the faces.
    KX_REQUIRE(KxAnswers(item, IidOf<Face>()),
               KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"faces"));
    KX_TRY(KxRecode(
        KxExplainRefusal(KxRequirePathedObject(item, object), argument, KxArgumentFault::kGone),
        E_FAIL));
    // Faces are appended, never replaced; the caller clears the list when old ones must go.
    objects.push_back(std::move(object));
  }
  return S_OK;
}

// A `FaceCollection` of one face, or of faces of one body.
bool IsOfOneBody(FaceCollection& faces) {
  LONG count = 0;
  // An empty collection, or one that cannot be counted, is not of one body.
  if (FAILED(faces.get_Count(&count)) || count < 1) {
    return false;
  }
  CComPtr<IUnknown> first;
  // The test on `count > 1` skips the loop for a single face, whose body is then never asked for.
  for (LONG index = 1; index <= count && count > 1; ++index) {
    CComPtr<IDispatch> item;
    CComPtr<Face> face;
    CComPtr<SurfaceBody> body;
    if (FAILED(faces.get_Item(index, &item)) || !item ||
        FAILED(item->QueryInterface(KX_IID_AND_OUT(&face))) ||
        FAILED(face->get_SurfaceBody(&body))) {
      return false;
    }
    // COM promises equal pointers for the same object only for IUnknown, so the bodies are
    // compared by that and not by their SurfaceBody pointers. A face without a body leaves this
    // null and matches only others without one.
    CComPtr<IUnknown> identity;
    if (body) {
      body->QueryInterface(KX_IID_AND_OUT(&identity));
    }
    // The first face sets the body that the rest must share. With bodies A, A, B the second face
    // matches and the third ends the search with false.
    if (index == 1) {
      first = identity;
    } else if (identity != first) {
      return false;
    }
  }
  return true;
}

// Takes any object that can be resolved, so callers first check that it answers SurfaceBody.
// `read.body` is written only on success, and a failure to resolve comes back as E_FAIL.
HRESULT ReadBody(IUnknown* body, KxSilhouetteCurveInput& read) {
  FBxPathedObject object;
  KX_REQUIRE(SUCCEEDED(KxRequirePathedObject(body, object)), E_FAIL);
  read.body = std::move(object);
  return S_OK;
}

// A null direction gives E_FAIL, an object of a foreign kind E_INVALIDARG. What entity serves as a
// direction is not examined here.
HRESULT ReadDirection(IDispatch* direction, KxSilhouetteCurveInput& read,
                      std::wstring_view argument) {
  KX_REQUIRE(direction, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(direction),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
  return KxRequirePathedObject(direction, read.direction);
}

// Only a Boolean is taken; any other value leaves the flag false.
HRESULT ReadOptionFlag(const VARIANT& given, bool& flag) {
  // Masking VT_BYREF lets a Boolean passed by reference through: 0x400B becomes 0x000B, which is
  // VT_BOOL. A Long of 1 is not converted; it gives false and no error.
  flag = false;
  if ((given.vt & ~VT_BYREF) != VT_BOOL) {
    return S_OK;
  }
  return KxConvertVariant(given, flag);
}

// The options of the kind made by `AddWithOptions`. Faces that cannot all be read refuse the
// call before anything is made.
HRESULT ReadOptions(const VARIANT& faces, const VARIANT& excludeStraightFaces,
                    const VARIANT& excludeInternalFaces, KxSilhouetteCurveInput& read) {
  // This is what makes the shared service calls build the kind with options.
  read.algorithm = kOptions;
  read.faces.clear();
  // The faces may be left out, which leaves the list empty. An argument that is given must hold a
  // FaceCollection, so a null object is refused and not taken as missing.
  if (!KxIsMissing(faces)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxRecode(KxNameTheArgument(KxConvertVariant(faces, object), L"faces"), E_FAIL));
    CComPtr<FaceCollection> collection;
    KX_REQUIRE(
        object && SUCCEEDED(object->QueryInterface(KX_IID_AND_OUT(&collection))),
        KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind, L"a FaceCollection"));
    KX_TRY(CollectFaceCollection(collection, read.faces, L"faces"));
  }
  KX_TRY(ReadOptionFlag(excludeStraightFaces, read.excludeStraightFaces));
  return ReadOptionFlag(excludeInternalFaces, read.excludeInternalFaces);
}

// What the sketch is to keep of the model, seen from its document: the body and the faces, by
// the names of the arguments that they were read from, and the direction.
HRESULT RequireSeenFromSketch(const RDxSketch3d* sketch, const KxSilhouetteCurveInput& read,
                              std::wstring_view body, std::wstring_view faces) {
  if (!sketch) {
    return S_OK;
  }
  // A plain silhouette may be made of faces alone, so the body is checked only when there is one.
  // The direction below is needed by both kinds and is checked without a condition.
  if (read.body) {
    KX_TRY(KxRequireSeenFrom(*sketch, *read.body, body));
  }
  KX_TRY(KxRequireSeenFrom(*sketch, read.faces, faces));
  return KxRequireSeenFrom(*sketch, read.direction, L"direction");
}

// The plain kind's input, after the check that a `FaceCollection` is of one body.
HRESULT ReadCheckedInput(IDispatch* input, KxSilhouetteCurveInput& read,
                         std::wstring_view argument) {
  KX_REQUIRE(input, E_FAIL);
  CComPtr<FaceCollection> faces;
  // The check of one body applies only to an input that answers FaceCollection; other kinds go
  // straight on to the reader.
  if (SUCCEEDED(input->QueryInterface(KX_IID_AND_OUT(&faces)))) {
    KX_REQUIRE(IsOfOneBody(*faces), E_FAIL);
  }
  // The reader below sets either the body or the faces and appends to the list. Without this
  // reset, `put_Input`, which passes the current definition, would mix old sources with the new
  // ones.
  read.body.reset();
  read.faces.clear();
  return KxReadSilhouetteInput(input, read, argument);
}

}  // namespace

// Tries the accepted kinds in turn: a body, a face, a `FaceCollection`, a `Faces` list, and last
// an `ObjectCollection`. The result is either `read.body` or entries added to `read.faces`.
// Nothing is cleared here, so the caller hands in an input without old sources.
HRESULT KxReadSilhouetteInput(IDispatch* input, KxSilhouetteCurveInput& read,
                              std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(input, E_FAIL);
  if (KxAnswers(input, IidOf<SurfaceBody>())) {
    return ReadBody(input, read);
  }
  if (KxAnswers(input, IidOf<Face>())) {
    FBxPathedObject object;
    KX_REQUIRE(SUCCEEDED(KxRequirePathedObject(input, object)), E_FAIL);
    read.faces.push_back(std::move(object));
    return S_OK;
  }
  CComPtr<FaceCollection> faceCollection;
  if (SUCCEEDED(input->QueryInterface(KX_IID_AND_OUT(&faceCollection)))) {
    return CollectFaceCollection(faceCollection, read.faces);
  }
  CComPtr<Faces> faces;
  if (SUCCEEDED(input->QueryInterface(KX_IID_AND_OUT(&faces)))) {
    LONG count = 0;
    KX_TRY(faces->get_Count(&count));
    // An empty list is refused by name, as a silhouette of nothing cannot be defined.
    KX_REQUIRE(count >= 1, KxRefuseArgument(E_INVALIDARG, argument, kEmpty));
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<Face> face;
      FBxPathedObject object;
      KX_REQUIRE(SUCCEEDED(faces->get_Item(index, &face)), E_FAIL);
      KX_REQUIRE(SUCCEEDED(KxRequirePathedObject(face, object)), E_FAIL);
      read.faces.push_back(std::move(object));
    }
    return S_OK;
  }
  CComPtr<ObjectCollection> objects;
  KX_REQUIRE(SUCCEEDED(input->QueryInterface(KX_IID_AND_OUT(&objects))),
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind,
                              L"a body, a face, or a collection of faces"));
  LONG count = 0;
  KX_TRY(objects->get_Count(&count));
  KX_REQUIRE(count >= 1, KxRefuseArgument(E_INVALIDARG, argument, kEmpty));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(objects->get_Item(index, &item));
    // A null item is refused before it is asked for its kind.
    KX_REQUIRE(item,
               KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"faces, or a body first"));
    // Only the first place may hold a body. A body followed by two faces gives the body alone and
    // the faces are not looked at; a face followed by a body is refused at index 2 by the check
    // for faces below.
    if (index == 1 && KxAnswers(item, IidOf<SurfaceBody>())) {
      // A body first stands for the whole input.
      return ReadBody(item, read);
    }
    KX_REQUIRE(KxAnswers(item, IidOf<Face>()),
               KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"faces, or a body first"));
    FBxPathedObject object;
    KX_REQUIRE(SUCCEEDED(KxRequirePathedObject(item, object)), E_FAIL);
    read.faces.push_back(std::move(object));
  }
  return S_OK;
}

HRESULT CKxSilhouetteCurves::Add(IDispatch* input, IDispatch* direction,
                                 VARIANT_BOOL keepCoincident, SilhouetteCurve** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{input, L"input"}, {direction, L"direction"}}));
  // `algorithm` is not set on this path, so it keeps the default of the struct; only `ReadOptions`
  // and the setters assign it.
  KxSilhouetteCurveInput read;
  RDxSketch3d* sketch = nullptr;
  RDxPart* part = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(ReadCheckedInput(input, read, L"input"));
  KX_TRY(GetInternalSketch(sketch));
  KX_TRY(GetPart(part));
  KX_TRY(GetSketch3DService(service));
  KX_TRY(ReadDirection(direction, read, L"direction"));
  // Body and faces were both read from `input`, so a refusal of either names that argument.
  KX_TRY(RequireSeenFromSketch(sketch, read, L"input", L"input"));
  // Any value other than zero counts as true, so a client that passes 1 instead of VARIANT_TRUE
  // (-1) is understood.
  read.keepCoincident = keepCoincident != VARIANT_FALSE;
  RDxSilhouette3DCurves* curve = nullptr;
  const HRESULT made = service->Curves().AddSilhouetteCurve(*part, *sketch, read, curve);
  return HandOutNew(made, curve, result);
}

// Differs from `Add` in taking the body and the faces as separate arguments and in setting the
// options. It ends in the same service call, which learns the kind from `read.algorithm`.
HRESULT CKxSilhouetteCurves::AddWithOptions(IDispatch* body, IDispatch* direction, VARIANT faces,
                                            VARIANT excludeStraightFaces,
                                            VARIANT excludeInternalFaces,
                                            SilhouetteCurve** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{body, L"body"}, {direction, L"direction"}}));
  RDxSketch3d* sketch = nullptr;
  RDxPart* part = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetInternalSketch(sketch));
  KX_TRY(GetPart(part));
  KX_TRY(GetSketch3DService(service));
  KxSilhouetteCurveInput read;
  // Checked here because `ReadBody` would accept a face or an edge just as well.
  KX_REQUIRE(KxAnswers(body, IidOf<SurfaceBody>()),
             KxRefuseArgument(E_FAIL, L"body", KxArgumentFault::kWrongKind, L"a SurfaceBody"));
  KX_TRY(ReadBody(body, read));
  KX_TRY(ReadDirection(direction, read, L"direction"));
  KX_TRY(ReadOptions(faces, excludeStraightFaces, excludeInternalFaces, read));
  KX_TRY(RequireSeenFromSketch(sketch, read, L"body", L"faces"));
  RDxSilhouette3DCurves* curve = nullptr;
  const HRESULT made = service->Curves().AddSilhouetteCurve(*part, *sketch, read, curve);
  return HandOutNew(made, curve, result);
}

KxItemNames CKxSilhouetteCurves::NamesOf(RDxCurveGenerator3* const& curve) {
  return KxLabelThenName(*curve);
}

// Gets the model curve and fails with E_FAIL unless it is of the wanted kind. Asked for options on
// a plain curve, the inner comparison gives false, which differs from true, so the call is
// refused.
HRESULT CKxSilhouetteCurve::GetOfKind(bool options, RDxSilhouette3DCurves*& curve) {
  KX_TRY(GetNode(curve));
  KX_REQUIRE((curve->GetAlgorithmType() == kOptions) == options, E_FAIL);
  return S_OK;
}

// Copies the whole current definition, so that a setter can change one part and hand back the
// rest. The flags of both kinds are read, whichever kind the curve is.
HRESULT CKxSilhouetteCurve::ReadDefinition(KxSilhouetteCurveInput& input) {
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetNode(curve));
  const RDxSketchSource* direction = curve->GetSilhouetteDirection();
  // The input has to hold a direction, so a curve without one cannot be read, and the setters that
  // start here fail with it.
  KX_REQUIRE(direction, E_FAIL);
  input.algorithm =
      curve->GetAlgorithmType() == kOptions ? kOptions : RDxSilhouette3DCurves::kPlain;
  input.body.reset();
  // A curve made of faces has no input body; the field then stays empty.
  if (const RDxSketchSource* body = curve->GetSilhouetteInputBody()) {
    input.body = body->GetPathedObject();
  }
  input.faces = KxObjectsOfSources(curve->GetSilhouetteInputFaces());
  input.direction = direction->GetPathedObject();
  input.keepCoincident = curve->GetKeepCoincident();
  input.excludeStraightFaces = curve->GetExcludeStraightFaces();
  input.excludeInternalFaces = curve->GetExcludeInternalFaces();
  return S_OK;
}

// Serves both kinds, as the service is told by `input.algorithm` which one is wanted. The
// definition is taken as a whole, so parts left out of `input` are not filled in from the curve.
HRESULT CKxSilhouetteCurve::RedefineAs(const KxSilhouetteCurveInput& input) {
  RDxPart* part = nullptr;
  RDxSilhouette3DCurves* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetCollection().GetPart(part));
  KX_TRY(GetService(service));
  KX_TRY(GetNode(curve));
  return service->Curves().RedefineSilhouetteCurve(*part, curve->GetSketch3d(), input, *curve);
}

// The label that the browser shows, else the silhouette's own name.
HRESULT CKxSilhouetteCurve::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetNode(curve));
  std::wstring label;
  // A label that cannot be read is no error here; it is handled like an empty one.
  if (FAILED(KxGetBrowserName(curve, label)) || label.empty()) {
    label = curve->GetName();
  }
  return CopyToBstr(label, name);
}

// The entity stands in the document's own space, also for a curve seen through an occurrence.
HRESULT CKxSilhouetteCurve::get_Direction(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetNode(curve));
  const RDxSketchSource* direction = curve->GetSilhouetteDirection();
  KX_REQUIRE(direction, E_FAIL);
  return KxGetSourceObject(*Factory(), *direction, nullptr, result);
}

// Either kind takes the plain kind's redefinition, with its own keep-coincident.
HRESULT CKxSilhouetteCurve::put_Direction(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KxSilhouetteCurveInput input;
  KX_TRY(ReadDefinition(input));
  // Must be taken before `algorithm` is overwritten below, as afterwards the input no longer tells
  // the kind.
  const bool options = input.algorithm == kOptions;
  KX_TRY(ReadDirection(value, input, L"Direction"));
  input.algorithm = RDxSilhouette3DCurves::kPlain;
  // A plain curve goes on with the flag just read from it. A curve with options is sent with
  // false, whatever `ReadDefinition` found.
  if (options) {
    input.keepCoincident = false;
  }
  return RedefineAs(input);
}

// Shared body of the flag getters. The kind is checked before the flag is read, so a flag of the
// other kind gives E_FAIL and not a meaningless value.
HRESULT CKxSilhouetteCurve::ReadFlag(bool options, bool (RDxSilhouette3DCurves::*flag)() const,
                                     VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(options, curve));
  *value = (curve->*flag)() ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Shared body of the flag setters: checks the kind, reads the current definition and changes the
// one member that `flag` points to.
HRESULT CKxSilhouetteCurve::WriteFlag(bool options, bool KxSilhouetteCurveInput::*flag,
                                      VARIANT_BOOL value) {
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(options, curve));
  KxSilhouetteCurveInput input;
  KX_TRY(ReadDefinition(input));
  const bool wanted = value != VARIANT_FALSE;
  // Setting a flag to the value that it has succeeds without a redefinition. The given value is
  // made a bool first, so 1 on a flag that is already true counts as no change.
  if (input.*flag == wanted) {
    return S_OK;
  }
  input.*flag = wanted;
  return RedefineAs(input);
}

// The first argument names the kind that owns the flag: false for the plain kind here, true for
// the two exclude flags below.
HRESULT CKxSilhouetteCurve::get_KeepCoincident(VARIANT_BOOL* value) {
  return ReadFlag(false, &RDxSilhouette3DCurves::GetKeepCoincident, value);
}

HRESULT CKxSilhouetteCurve::put_KeepCoincident(VARIANT_BOOL value) {
  return WriteFlag(false, &KxSilhouetteCurveInput::keepCoincident, value);
}

HRESULT CKxSilhouetteCurve::get_ExcludeStraightFaces(VARIANT_BOOL* value) {
  return ReadFlag(true, &RDxSilhouette3DCurves::GetExcludeStraightFaces, value);
}

HRESULT CKxSilhouetteCurve::put_ExcludeStraightFaces(VARIANT_BOOL value) {
  return WriteFlag(true, &KxSilhouetteCurveInput::excludeStraightFaces, value);
}

HRESULT CKxSilhouetteCurve::get_ExcludeInternalFaces(VARIANT_BOOL* value) {
  return ReadFlag(true, &RDxSilhouette3DCurves::GetExcludeInternalFaces, value);
}

HRESULT CKxSilhouetteCurve::put_ExcludeInternalFaces(VARIANT_BOOL value) {
  return WriteFlag(true, &KxSilhouetteCurveInput::excludeInternalFaces, value);
}

// The objects stand in the document's own space, also for a curve seen through an occurrence.
HRESULT CKxSilhouetteCurve::get_Input(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(false, curve));
  std::vector<FBxPathedObject> objects = KxObjectsOfSources(curve->GetSilhouetteInputFaces());
  // A body stands for the whole input, so it replaces the list of faces and is not added to it.
  if (const RDxSketchSource* body = curve->GetSilhouetteInputBody()) {
    objects = {body->GetPathedObject()};
  }
  return Factory()->MakeCollectionFromPathedObjects(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxSilhouetteCurve::put_Input(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(false, curve));
  KxSilhouetteCurveInput input;
  KX_TRY(ReadDefinition(input));
  // Replaces the body and the faces just read from the curve, while the direction and the flags
  // stay. A refused value leaves the curve untouched, since only the local copy has changed.
  KX_TRY(ReadCheckedInput(value, input, L"Input"));
  return RedefineAs(input);
}

// The body stands in the document's own space, also for a curve seen through an occurrence.
HRESULT CKxSilhouetteCurve::get_Body(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(true, curve));
  const RDxSketchSource* body = curve->GetSilhouetteInputBody();
  // The entity is checked to be a body before an object is made for it, as the source alone does
  // not tell its kind.
  KX_REQUIRE(body && MIxBODY(body->GetEntity()), E_FAIL);
  CComPtr<IDispatch> object;
  KX_TRY(KxGetSourceObject(*Factory(), *body, nullptr, &object));
  KX_REQUIRE(object, E_FAIL);
  // The object comes back as a plain IDispatch, so the SurfaceBody interface has to be asked for.
  return object->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxSilhouetteCurve::put_Body(IDispatch* value) {
  KX_REQUIRE(value, KxRefuseArgument(E_FAIL, L"Body", KxArgumentFault::kNotGiven));
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(true, curve));
  KxSilhouetteCurveInput input;
  KX_TRY(ReadDefinition(input));
  KX_REQUIRE(KxAnswers(value, IidOf<SurfaceBody>()),
             KxRefuseArgument(E_FAIL, L"Body", KxArgumentFault::kWrongKind, L"a SurfaceBody"));
  // Only the body changes; the current faces, direction and exclude flags go on with it.
  KX_TRY(ReadBody(value, input));
  return RedefineAs(input);
}

HRESULT CKxSilhouetteCurve::get_Faces(FaceCollection** result) {
  KX_CLEAR_OUT(result);
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(true, curve));
  const std::vector<RDxSketchSource*> sources = curve->GetSilhouetteInputFaces();
  // A curve without chosen faces gives E_FAIL, not an empty collection.
  KX_REQUIRE(!sources.empty(), E_FAIL);
  std::vector<MIxFACE> faces;
  for (const RDxSketchSource* source : sources) {
    const MIxFACE face{source->GetEntity()};
    // One source that is no face fails the whole call, so the caller never gets a shortened list.
    KX_REQUIRE(face, E_FAIL);
    faces.push_back(face);
  }
  // Unlike `get_Input` and `get_Body`, the faces are listed with the occurrence through which the
  // curve is seen.
  return KxListFaces(*Factory(), faces, {.occurrence = Occurrence()}, result);
}

HRESULT CKxSilhouetteCurve::put_Faces(FaceCollection* value) {
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetOfKind(true, curve));
  KxSilhouetteCurveInput input;
  KX_TRY(ReadDefinition(input));
  // The given faces replace the current ones. An empty collection is accepted and redefines the
  // curve without faces; null is refused by `CollectFaceCollection`.
  input.faces.clear();
  KX_TRY(CollectFaceCollection(value, input.faces));
  return RedefineAs(input);
}

// Uses `GetNode` and not `GetOfKind`, so a curve of either kind is accepted. The input is built
// from the arguments alone, and nothing of the current definition is carried over.
HRESULT CKxSilhouetteCurve::Redefine(IDispatch* input, IDispatch* direction,
                                     VARIANT_BOOL keepCoincident, IDispatch** reserved) {
  KX_TRY(KxRequireGiven({{input, L"input"}, {direction, L"direction"}}));
  KX_TRY(ClearReserved(reserved));
  KxSilhouetteCurveInput read;
  KX_TRY(ReadCheckedInput(input, read, L"input"));
  KX_TRY(ReadDirection(direction, read, L"direction"));
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetNode(curve));
  KX_TRY(RequireSeenFromSketch(curve->GetSketch3d(), read, L"input", L"input"));
  read.keepCoincident = keepCoincident != VARIANT_FALSE;
  const HRESULT done = RedefineAs(read);
  return FAILED(done) ? done : S_OK;
}

// Also open to either kind, and `ReadOptions` asks the service for the kind with options.
// Arguments left out do not keep their current values: missing faces mean none, and a missing flag
// means false.
HRESULT CKxSilhouetteCurve::RedefineWithOptions(IDispatch* body, IDispatch* direction,
                                                VARIANT faces, VARIANT excludeStraightFaces,
                                                VARIANT excludeInternalFaces,
                                                IDispatch** reserved) {
  KX_TRY(KxRequireGiven({{body, L"body"}, {direction, L"direction"}}));
  KX_TRY(ClearReserved(reserved));
  KxSilhouetteCurveInput read;
  KX_REQUIRE(KxAnswers(body, IidOf<SurfaceBody>()),
             KxRefuseArgument(E_FAIL, L"body", KxArgumentFault::kWrongKind, L"a SurfaceBody"));
  KX_TRY(ReadBody(body, read));
  KX_TRY(ReadDirection(direction, read, L"direction"));
  KX_TRY(ReadOptions(faces, excludeStraightFaces, excludeInternalFaces, read));
  RDxSilhouette3DCurves* curve = nullptr;
  KX_TRY(GetNode(curve));
  KX_TRY(RequireSeenFromSketch(curve->GetSketch3d(), read, L"body", L"faces"));
  const HRESULT done = RedefineAs(read);
  // As in `Redefine`, success codes other than S_OK are not passed on to the client.
  return FAILED(done) ? done : S_OK;
}

// Goes through the service, as the edits do, and not through the model curve itself. Node and
// service must both be at hand before anything is removed.
HRESULT CKxSilhouetteCurve::Delete() {
  RDxSilhouette3DCurves* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetNode(curve));
  KX_TRY(GetService(service));
  return service->Curves().DeleteSilhouetteCurve(*curve);
}
