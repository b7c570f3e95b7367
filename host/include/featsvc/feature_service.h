#pragma once

#include <vector>

#include "geomlib/point.h"
#include "platform/com.h"

class FBxPathedObject;
class IKxAssemblyFeatureOperations;
class IKxChamferOperations;
class IKxClientFeatureOperations;
class IKxDwgUnderlayOperations;
class IKxHoleOperations;
class IKxPathOperations;
class IKxSlotOperations;
class IKxRevolveOperations;
class IKxFilletOperations;
class IKxFinishOperations;
class IKxMoveFaceOperations;
class IKxThreadOperations;
class IKxPatternCreations;
class IKxFaceOffsetOperations;
class IKxMidSurfaceOperations;
class MIxENTITY;
class RDxNode;
class RSeIDed;
class UCxFeatureDimensionStateAttr;

// Makes the features of one document, and answers questions about them. Each kind has a family of
// operations with a header of its own; every edit is a transaction, whose results are to be read
// only on success.
class IKxFeatureService {
 public:
  virtual ~IKxFeatureService() = default;

  // The families of operations that make features here as well as edit them.
  virtual IKxRevolveOperations& Revolutions() = 0;
  virtual IKxHoleOperations& Holes() = 0;
  virtual IKxFilletOperations& Fillets() = 0;
  virtual IKxChamferOperations& Chamfers() = 0;
  virtual IKxThreadOperations& Threads() = 0;
  virtual IKxSlotOperations& Slots() = 0;
  virtual IKxPatternCreations& Patterns() = 0;

  // Face moves.
  virtual IKxMoveFaceOperations& MoveFaces() = 0;

  // Surfaces that stand on faces and bodies of the part.
  virtual IKxFaceOffsetOperations& FaceOffsets() = 0;
  virtual IKxMidSurfaceOperations& MidSurfaces() = 0;
  // Finishes of bodies and faces.
  virtual IKxFinishOperations& Finishes() = 0;

  // The features that add-ins own.
  virtual IKxClientFeatureOperations& ClientFeatures() = 0;

  // The features of an assembly that change the bodies of its occurrences.
  virtual IKxAssemblyFeatureOperations& AssemblyFeatures() = 0;

  // The drawings laid under the model.
  virtual IKxDwgUnderlayOperations& DwgUnderlays() = 0;

  // Asked before a feature is deleted, with the first two of the client's options.
  virtual HRESULT ApplyTwoFlagOperation(RDxNode& feature, bool first, bool second) = 0;

  // The entity that `feature` took as an input, as the model has it now. E_FAIL when it is gone.
  virtual HRESULT FindInputEntity(const RSeIDed& feature, const MIxENTITY& input,
                                  MIxENTITY& entity) = 0;

  // Whether the dimension is on show, where it is drawn, and where its text is.
  virtual HRESULT GetFeatureDimensionFlag(const UCxFeatureDimensionStateAttr& dimension,
                                          bool& shown) = 0;
  virtual HRESULT GetFeatureDimensionPoints(const UCxFeatureDimensionStateAttr& dimension,
                                            std::vector<ZmGePoint3d>& points) = 0;
  virtual HRESULT GetFeatureDimensionPoint(const UCxFeatureDimensionStateAttr& dimension,
                                           ZmGePoint3d& point) = 0;
  // Puts the dimensions of a feature on show.
  virtual HRESULT FeatureDimensionsOperation(const FBxPathedObject& feature) = 0;

  // Widens the corners, which the caller starts empty, by the faces that a node shows in its own
  // part: a feature's own, or a group's members'. E_FAIL for an object that is no node.
  virtual HRESULT GetRangeOfObject(const FBxPathedObject& object, ZmGePoint3d& minimum,
                                   ZmGePoint3d& maximum) = 0;

  // A geometry with the place on it that is meant: nothing, a point code, a fraction of the way
  // along a curve, or a point. Given none, a joint as `owner` lends the place that it keeps for
  // that geometry. E_INVALIDARG for an intent of another kind or a geometry of no model.
  virtual HRESULT CreateGeometryIntent(IDispatch* owner, IDispatch* geometry, const VARIANT& intent,
                                       IDispatch** result) = 0;
  // Whether only a point can name a place on the geometry: so for a face.
  virtual HRESULT IsPointIntentNeeded(IDispatch* geometry, bool& needed) = 0;
};
