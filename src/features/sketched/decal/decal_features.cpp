/*
 * Adds decals to a part from a sketch image and a face. AddDecal resolves both objects, checks the
 * face against the picture's sketch, and then has the feature creator make the decal, which it
 * wraps for the client. The checks come before the creator is fetched, so a refused face creates
 * nothing.
 */
#include "features/sketched/decal/decal_features.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/faces.h"
#include "dsgmodel/features/sketched/decal_util.h"
#include "featsvc/feature_creator.h"
#include "featsvc/sketched/decal_operations.h"
#include "features/base/required_inputs.h"
#include "features/sketched/decal/decal_feature.h"

namespace {

// E_INVALIDARG when the face does not touch the plane of the picture's sketch at its hint point.
HRESULT CheckTangentToSketch(const RDxPicture& picture, const MIxFACE& face) {
  const RDxPlanarSketch* sketch = picture.GetSketch();
  KX_REQUIRE(sketch && sketch->GetTransform(), E_FAIL);
  const std::optional<ZmGePoint2d> hint = RDxDecalUtil::GetHintPoint(picture);
  KX_REQUIRE(hint, E_FAIL);
  RDxDecalContact contact;
  const std::optional<bool> tangent = RDxDecalUtil::IsFaceTangentToSketch(
      face, sketch->GetNormal(), sketch->GetTransform()->GetTransform(), *hint, contact);
  // An empty answer means that the contact could not be decided and is E_FAIL; a definite no is
  // the client's face being wrong and is refused below.
  KX_REQUIRE(tangent, E_FAIL);
  KX_REQUIRE(*tangent, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind,
                                        L"a face that touches the plane of the image's sketch"));
  return S_OK;
}

// E_FAIL for a planar face that does not face the way the picture's sketch does.
HRESULT CheckFacingTheSketch(const RDxPicture& picture, const MIxFACE& face) {
  const ZmGePlane* plane = face.Plane();
  // A face without a plane has no single normal to compare, so it passes.
  if (!plane) {
    return S_OK;
  }
  const RDxPlanarSketch* sketch = picture.GetSketch();
  KX_REQUIRE(sketch && sketch->GetTransform(), E_FAIL);
  // With a sketch normal of (0, 0, 1), a face normal of (0, 0, 1) gives 1 and passes; (1, 0, 0)
  // gives 0 and (0, 0, -1) gives -1, and both fail.
  return sketch->GetNormal().dot(plane->normal()) > 0 ? S_OK : E_FAIL;
}

}  // namespace

HRESULT CKxDecalFeatures::AddDecal(SketchImage* image, IDispatch* face,
                                   VARIANT_BOOL tangentToSketch, VARIANT_BOOL secondFlag,
                                   DecalFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{image, L"image"}, {face, L"face"}}));
  MIxFACE entity;
  KX_TRY(KxReadFace(face, entity));
  RDxPicture* picture = nullptr;
  KX_TRY(KxGetSketchPicture(image, picture));
  if (tangentToSketch) {
    KX_TRY(CheckTangentToSketch(*picture, entity));
  }
  // Asked whether or not tangency was, and after it, so that a face failing both gets the tangency
  // refusal with its reason.
  KX_TRY(CheckFacingTheSketch(*picture, entity));

  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* decal = nullptr;
  const HRESULT made = creator->Decals().CreateDecal(
      picture, entity, tangentToSketch != VARIANT_FALSE, secondFlag != VARIANT_FALSE, decal);
  // Whatever code the creation failed with, the client gets E_FAIL, as it does for a success that
  // yields no feature.
  KX_REQUIRE(SUCCEEDED(made) && decal, E_FAIL);
  return WrapNewFeature(decal, result);
}
