/*
 * Bundles the feature operations of one component behind a single interface. Each accessor hands
 * out a reference to an editor that the service holds by value, so such a reference must not
 * outlive the service. Slots are not independent of holes: they work through the same hole editor
 * that Holes returns. The other calls act on the nodes, dimensions and geometry passed to them.
 */
#pragma once

#include "asmmodel/features/assembly_feature_editor.h"
#include "client/client_feature_editor.h"
#include "dwgsvc/underlay_editor.h"
#include "featsvc/feature_service.h"
#include "finish/finish/finish_editor.h"
#include "patterns/base/pattern_editor.h"
#include "patterns/move_face/move_face_editor.h"
#include "placed/chamfer/chamfer_editor.h"
#include "placed/fillet/fillet_editor.h"
#include "placed/hole/hole_editor.h"
#include "placed/slot/slot_editor.h"
#include "placed/thread/thread_editor.h"
#include "sketched/revolve/revolve_editor.h"
#include "surfaces/face_offset/face_offset_editor.h"
#include "surfaces/mid_surface/mid_surface_editor.h"
#include "swept/path/path_editor.h"

// The feature service of one component: an instance of each family of operations.
class KxFeatureService final : public IKxFeatureService {
 public:
  IKxRevolveOperations& Revolutions() override { return revolutions_; }
  IKxHoleOperations& Holes() override { return holes_; }
  IKxFilletOperations& Fillets() override { return fillets_; }
  IKxChamferOperations& Chamfers() override { return chamfers_; }
  IKxThreadOperations& Threads() override { return threads_; }
  IKxSlotOperations& Slots() override { return slots_; }
  IKxPatternCreations& Patterns() override { return patterns_; }
  IKxMoveFaceOperations& MoveFaces() override { return moveFaces_; }
  IKxFaceOffsetOperations& FaceOffsets() override { return faceOffsets_; }
  IKxMidSurfaceOperations& MidSurfaces() override { return midSurfaces_; }
  IKxFinishOperations& Finishes() override { return finishes_; }
  IKxClientFeatureOperations& ClientFeatures() override { return clientFeatures_; }
  IKxAssemblyFeatureOperations& AssemblyFeatures() override { return assemblyFeatures_; }
  IKxDwgUnderlayOperations& DwgUnderlays() override { return dwgUnderlays_; }
  // The flags are unnamed and have no say in the answer, which depends only on whether the node is
  // deleted.
  HRESULT ApplyTwoFlagOperation(RDxNode& feature, bool, bool) override;
  HRESULT FindInputEntity(const RSeIDed& feature, const MIxENTITY& input,
                          MIxENTITY& entity) override;
  HRESULT GetFeatureDimensionFlag(const UCxFeatureDimensionStateAttr& dimension,
                                  bool& shown) override;
  HRESULT GetFeatureDimensionPoints(const UCxFeatureDimensionStateAttr& dimension,
                                    std::vector<ZmGePoint3d>& points) override;
  // Built on GetFeatureDimensionPoints, so it fails wherever that finds no points.
  HRESULT GetFeatureDimensionPoint(const UCxFeatureDimensionStateAttr& dimension,
                                   ZmGePoint3d& point) override;
  // Turns the dimensions on and has no way to turn them off. The model changes although the object
  // comes in as const.
  HRESULT FeatureDimensionsOperation(const FBxPathedObject& feature) override;
  // Both points may be read as a starting box as well as written, so set them before the call.
  HRESULT GetRangeOfObject(const FBxPathedObject& object, ZmGePoint3d& minimum,
                           ZmGePoint3d& maximum) override;
  HRESULT CreateGeometryIntent(IDispatch* owner, IDispatch* geometry, const VARIANT& intent,
                               IDispatch** result) override;
  HRESULT IsPointIntentNeeded(IDispatch* geometry, bool& needed) override;

 private:
  KxRevolveEditor revolutions_;
  KxHoleEditor holes_;
  KxFilletEditor fillets_;
  KxChamferEditor chamfers_;
  KxThreadEditor threads_;
  // Bound by reference to the hole editor above. Members are built in the order of their
  // declaration and destroyed in reverse, so holes_ must stay declared before slots_ to be alive
  // for as long as slots_ is.
  KxSlotEditor slots_{holes_};
  KxPatternCreator patterns_;
  KxMoveFaceEditor moveFaces_;
  KxFaceOffsetEditor faceOffsets_;
  KxMidSurfaceEditor midSurfaces_;
  KxFinishEditor finishes_;
  KxClientFeatureEditor clientFeatures_;
  KxAssemblyFeatureEditor assemblyFeatures_;
  KxDwgUnderlayEditor dwgUnderlays_;
};
