#include "features/surfaces/surface_offsets_scene.h"

#include "support/solids.h"

#include "dsgmodel/body.h"
#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/features/surfaces/mid_surface.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/mid_surface_operations.h"

namespace {

// Within a transaction: the sheet comes first, so that the feature may hold it and change it. It
// is a placeholder of the body that the feature stands on, as the host makes one.
RDxFeature* MakeWithResult(RDxFragment& fragment, const RDxTemplate& kind,
                           RDxStateSlot<RDxBodyStateSet> results, const RDxBody& from) {
  std::optional<MIxShape> shape;
  if (const MIxShape* own = from.GetShape()) {
    shape = *own;
    shape->MarkPlaceholder();
  }
  RDxBody* sheet = fragment.Create<RDxBody>(std::move(shape), /*solid=*/false);
  auto* feature = fragment.Create<RDxFeature>(kind);
  feature->SetState(results, fragment.CreateHelper<RDxBodyStateSet>(RDxBodies{sheet}));
  KxModelBuilder::Check(feature->SetAffectedBodies(std::vector{sheet}));
  return feature;
}

}  // namespace

RDxFeature* SeedFaceOffset(const TestDocument& part, const std::vector<MIxFACE>& faces,
                           double distance) {
  RDxFeature* feature = nullptr;
  part.Edit([&] {
    RDxFragment& fragment = part.Fragment();
    feature = MakeWithResult(fragment, RDxFaceOffsetStates::kTemplate,
                             RDxFaceOffsetStates::kResults, *faces.front().Body());
    feature->SetState(RDxFaceOffsetStates::kFaces, RDxFaceSet::Create(fragment, faces));
    KxModelBuilder::Check(feature->SetParameter(RDxFaceOffsetStates::kDistance,
                                                RDxParameterInput(distance), RDxUnitKind::kLength));
  });
  return feature;
}

RDxFeature* SeedMidSurface(const TestDocument& part, const RDxBodies& inputs) {
  RDxFeature* feature = nullptr;
  part.Edit([&] {
    RDxFragment& fragment = part.Fragment();
    feature = MakeWithResult(fragment, RDxMidSurfaceStates::kTemplate,
                             RDxMidSurfaceStates::kResults, *inputs.front());
    feature->SetState(RDxMidSurfaceStates::kInputs, fragment.CreateHelper<RDxBodyStateSet>(inputs));
  });
  return feature;
}

Scene SurfaceOffsetsScene() {
  const TestDocument part = NewPart();
  RDxBody* const block = AddBlock(part, 2, 3, 4);
  SeedFaceOffset(part, {PartsOf<MIxFACE>(block)[1]}, 0.5);
  SeedMidSurface(part, {block});
  // What the modeler is told of the block's thickness, so that its list holds one.
  part.Service(&_IKxTarvelonDocumentSupport::GetFeatureService)
      .MidSurfaces()
      .SetKnownMidSurfaceThicknesses(*block, {{PartsOf<MIxFACE>(block)[0], 2.0, 1.0}});
  return {{part}};
}
