/*
 * Gives callers one object from which they reach the interface for each kind of feature edit. An
 * accessor takes no arguments and returns a reference, so there is no null to test for and no
 * result code; failures come from the calls made on the family itself. The features to edit are
 * passed to those calls, not to the accessor. All accessors are pure virtual, so a concrete
 * creator must override a newly added one before it can be instantiated.
 */
#pragma once

// Declarations are enough here because the accessors only return references; a caller must include
// a family's own header before calling into it.
class IKxCoilOperations;
class IKxLoftOperations;
class IKxCommonFeatureOperations;
class IKxExtentOperations;
class IKxExtrudeOperations;
class IKxDecalOperations;
class IKxEmbossOperations;
class IKxBoundaryPatchOperations;
class IKxKnitOperations;
class IKxFreeformOperations;
class IKxRevolveOperations;
class IKxRibOperations;
class IKxSculptOperations;
class IKxSplitOperations;
class IKxThickenOperations;

class IKxHoleOperations;
class IKxFilletOperations;

class IKxPathOperations;
class IKxSweepOperations;

class IKxShellOperations;
class IKxFaceDraftOperations;
class IKxThreadOperations;

class IKxPatternEdits;
class IKxMoveOperations;
class IKxDeleteFaceOperations;
class IKxReplaceFaceOperations;
class IKxBaseFeatureOperations;
class IKxBendPartOperations;
class IKxCombineOperations;
class IKxCoreCavityOperations;

class IKxDirectEditOperations;
class IKxFreeformBodyOperations;
class IKxClientFeatureEdits;
class IKxMarkOperations;
class IKxUnwrapOperations;
class IKxSimplifyOperations;
class IKxRuledSurfaceOperations;
class IKxDerivedComponentOperations;
class IKxMeshOperations;

// Edits the features of one part, and makes some kinds of them. Its operations come in families,
// each with a header of its own; every one is a transaction.
class IKxFeatureCreator {
 public:
  virtual ~IKxFeatureCreator() = default;

  virtual IKxCommonFeatureOperations& Common() = 0;
  virtual IKxExtentOperations& Extents() = 0;
  // GetExtrusionValues leaves the measures empty and RedefineExtrusion keeps the parameter of an
  // empty one, so reading, changing the direction and writing back leaves the distance as it was.
  virtual IKxExtrudeOperations& Extrusions() = 0;
  virtual IKxCoilOperations& Coils() = 0;
  virtual IKxLoftOperations& Lofts() = 0;
  virtual IKxDecalOperations& Decals() = 0;
  virtual IKxEmbossOperations& Embosses() = 0;
  virtual IKxBoundaryPatchOperations& BoundaryPatches() = 0;
  virtual IKxKnitOperations& Knits() = 0;
  virtual IKxFreeformOperations& Freeforms() = 0;
  virtual IKxRevolveOperations& Revolutions() = 0;

  virtual IKxPathOperations& Paths() = 0;
  virtual IKxSweepOperations& Sweeps() = 0;
  virtual IKxThickenOperations& Thickenings() = 0;
  virtual IKxSculptOperations& Sculpts() = 0;
  virtual IKxRibOperations& Ribs() = 0;
  virtual IKxSplitOperations& Splits() = 0;

  // The same interface type that IKxFeatureService::Holes() returns, as with fillets, threads and
  // revolutions.
  virtual IKxHoleOperations& Holes() = 0;
  virtual IKxFilletOperations& Fillets() = 0;
  virtual IKxShellOperations& Shells() = 0;
  virtual IKxFaceDraftOperations& FaceDrafts() = 0;
  virtual IKxThreadOperations& Threads() = 0;

  // Edits only: the creating calls are in IKxPatternCreations, which the accessor of the same name
  // in IKxFeatureService returns. Occurrences count from 1 here, while the steps in Moves() count
  // from 0.
  virtual IKxPatternEdits& Patterns() = 0;
  virtual IKxMoveOperations& Moves() = 0;
  virtual IKxDeleteFaceOperations& DeleteFaces() = 0;
  virtual IKxReplaceFaceOperations& ReplaceFaces() = 0;
  // EndBaseFeatureEdit takes no feature and ends the edit begun last, so with A begun and then B,
  // the first end closes B.
  virtual IKxBaseFeatureOperations& BaseFeatures() = 0;
  virtual IKxBendPartOperations& BendParts() = 0;
  // Whether the tool bodies are kept is an argument of creation alone; the two setters do not take
  // it.
  virtual IKxCombineOperations& Combines() = 0;
  virtual IKxCoreCavityOperations& CoreCavities() = 0;

  virtual IKxDirectEditOperations& DirectEdits() = 0;
  virtual IKxFreeformBodyOperations& FreeformBodies() = 0;
  // Differs in type from IKxFeatureService::ClientFeatures(), which returns
  // IKxClientFeatureOperations.
  virtual IKxClientFeatureEdits& ClientFeatures() = 0;
  virtual IKxMarkOperations& Marks() = 0;
  virtual IKxUnwrapOperations& Unwraps() = 0;
  virtual IKxSimplifyOperations& Simplifications() = 0;
  virtual IKxRuledSurfaceOperations& RuledSurfaces() = 0;

  virtual IKxDerivedComponentOperations& DerivedComponents() = 0;
  // Meshes brought into a part, and their folders.
  virtual IKxMeshOperations& Meshes() = 0;
};
