#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "dsgmodel/feature.h"
#include "modelquery/entity.h"
#include "objstore/ref.h"

class CCalvoraPvtFactory;
class RDxBody;
class RDxPart;
struct ObjectCollection;

// The bodies in a client's collection. E_INVALIDARG for an item that is no body of the part, which
// says why of `argument`.
HRESULT KxReadBodies(ObjectCollection* collection, const RDxPart& part, RDxBodies& bodies,
                     std::wstring_view argument = {});

// The part that the factory's document holds; E_FAIL when the document is no part, which says so.
HRESULT KxGetDocumentPart(CCalvoraPvtFactory& factory, RDxPart*& part);

// Appends to `held` the bodies of the factory's part that a client's collection gives as
// `argument`, those read before a refused item included; an empty collection adds none.
HRESULT KxAppendGivenBodies(CCalvoraPvtFactory* factory, ObjectCollection* bodies,
                            std::vector<RSeRef<RDxBody>>& held, std::wstring_view argument);

// S_OK when every face or edge lies on a body of the factory's part; else E_INVALIDARG, which says
// of `argument` that it is of another document, before a feature is made of topology elsewhere.
HRESULT KxRequireEntitiesOfPart(CCalvoraPvtFactory& factory, std::span<const MIxENTITY> entities,
                                std::wstring_view argument);
template <class Entity>
HRESULT KxRequireEntitiesOfPart(CCalvoraPvtFactory& factory, const std::vector<Entity>& entities,
                                std::wstring_view argument) {
  const std::vector<MIxENTITY> plain(entities.begin(), entities.end());
  return KxRequireEntitiesOfPart(factory, std::span<const MIxENTITY>(plain), argument);
}

// A body of the part that a client's body argument stands for, and whether it is a solid.
struct KxPartBody {
  RDxBody* body = nullptr;
  bool solid = false;
};

// What an argument must answer before it is followed: any object with a way back to the model,
// a `SurfaceBody`, or the host's own body object. E_INVALIDARG for one that does not.
enum class KxBodyKind { kAny, kSurfaceBody, kHostBody };

// What a caller answers for an argument that cannot be followed back to the model, and for one
// that stands for no body of the part. `unreadable`, when set, replaces the argument's own failure
// to name its model object; `kind` is tested first. Each refusal names `argument`, by its name in
// the interface; left empty, the member's one input.
struct KxBodyArgumentCodes {
  HRESULT withoutSupport = E_FAIL;
  HRESULT notInPart = E_INVALIDARG;
  HRESULT unreadable = S_OK;
  KxBodyKind kind = KxBodyKind::kAny;
  std::wstring_view argument = {};
};

// The part's body on which the modeler body behind the argument lies. The argument's own failure
// to name its model object is returned, unless the codes say otherwise.
HRESULT KxResolvePartBody(IUnknown* argument, const RDxPart& part, KxPartBody& resolved,
                          KxBodyArgumentCodes codes = {});

// The part of the document that holds the argument, whichever document the caller serves: through
// the argument's database interface (its failure returned), the document behind it (E_FAIL when
// there is none) and that document's root component (its failure returned), which must be a part
// (E_FAIL).
HRESULT KxGetPartOfArgument(IUnknown* argument, RDxPart*& part,
                            HRESULT withoutSupport = E_INVALIDARG);

// The same body, looked up in the part of the argument's own document.
HRESULT KxResolveBodyOfOwnPart(IUnknown* argument, RDxBody*& body, KxBodyArgumentCodes codes = {});

// The bodies of a client's collection, read by `Count` and `Item` in order and each resolved by
// the codes; the failures of `Count` and `Item` are returned. With a null part, the document of
// the first item gives the part for all. A null collection gives E_INVALIDARG; an empty one gives
// an empty list, which the caller judges. Nothing is appended where an item fails.
HRESULT KxReadBodyList(ObjectCollection* collection, const RDxPart* part, RDxBodies& bodies,
                       KxBodyArgumentCodes codes = {});

// A body that may be left out (VT_EMPTY, VT_NULL or a missing argument): null then, and the part
// is not looked for. Otherwise a copy is changed to an object (its failure returned) and resolved
// as a `SurfaceBody` of the factory's part (E_FAIL without factory or part).
HRESULT KxReadOptionalBody(const VARIANT& value, CCalvoraPvtFactory* factory, RDxBody*& body,
                           KxBodyArgumentCodes codes = {.kind = KxBodyKind::kSurfaceBody});
