#include "core/factory/routes/profiles.h"

#include "core/factory/private_factory.h"
#include "core/factory/routes/sketches.h"
#include "sketch/base/sketch_base.h"
#include "sketch/cuts/projected_cuts.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/profiles/profiles.h"

namespace {

template <class Collection>
HRESULT GetCollectionOfSketch(const KxObjectRequest& request, RDxPlanarSketch* sketch,
                              CComPtr<Collection>& collection) {
  CComPtr<CKxSketchBase> owner;
  KX_TRY(KxGetSketchOfRequest(request, sketch, owner));
  collection = owner->Child<Collection>();
  return collection ? S_OK : E_FAIL;
}

template <class Piece>
HRESULT AnswerWithPieceOfProfile(const KxObjectRequest& request,
                                 HRESULT (CKxProfiles::*lookup)(Piece&, REFIID, void**)) {
  auto* piece = request.ObjectAs<Piece>();
  KX_REQUIRE(piece, E_FAIL);
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(request.factory.PerDocument(sketches));
  KX_REQUIRE(sketches->IsOfComponent(), E_UNEXPECTED);

  CComPtr<CKxProfiles> profiles;
  KX_TRY(GetCollectionOfSketch(request, piece->GetSketch(), profiles));
  return (profiles.p->*lookup)(*piece, request.iid, request.result);
}

}  // namespace

HRESULT KxAnswerWithProfile(const KxObjectRequest& request) {
  auto* profile = request.ObjectAs<RDxSketch2dGeomTraverser>();
  KX_REQUIRE(profile, E_FAIL);
  CComPtr<CKxProfiles> profiles;
  KX_TRY(GetCollectionOfSketch(request, profile->GetPlanarSketch(), profiles));
  return profiles->GetProfileObject(profile, request.iid, request.result);
}

HRESULT KxAnswerWithProfilePath(const KxObjectRequest& request) {
  return AnswerWithPieceOfProfile(request, &CKxProfiles::GetProfilePathObject);
}

HRESULT KxAnswerWithProfileEntity(const KxObjectRequest& request) {
  return AnswerWithPieceOfProfile(request, &CKxProfiles::GetProfileEntityObject);
}

HRESULT KxAnswerWithProjectedCut(const KxObjectRequest& request) {
  auto* cut = request.ObjectAs<RDxProjectCutEdges>();
  KX_REQUIRE(cut, E_FAIL);
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(request.factory.PerDocument(sketches));
  // Only the sketches of parts and assemblies have projected cuts.
  KX_REQUIRE(sketches->IsOfComponent(), E_FAIL);
  CComPtr<CKxProjectedCuts> cuts;
  KX_TRY(GetCollectionOfSketch(request, cut->GetSketch(), cuts));
  return request.Answer(cuts->GetOrCreateCutObject(*cut));
}
