#pragma once

// The patterns of a part, as the feature service makes them and the feature creator edits them.
// The host reads what clients give, collections, axes, planes and irregular distribution sets,
// through their own interfaces; an object of another document, or of a kind that an input does
// not take, gives E_INVALIDARG and nothing is made or changed.

#include <string_view>
#include <vector>

#include "apikit/argument_refusal.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "idl/features/pattern_boundary.h"
#include "idl/features/patterns/pattern_codes.h"
#include "idl/features/patterns/rectangular.h"
#include "platform/atl/com_variant.h"
#include "platform/com.h"

struct ObjectCollection;

// A rectangular pattern's orientation is a code of PatternOrientationEnum, which a client's
// definition judges where it is put and the editor where it is set; else E_INVALIDARG, naming
// `argument` (none for a property's put, whose slot names the property).
inline HRESULT KxRequirePatternOrientation(LONG orientation, std::wstring_view argument) {
  const bool known =
      orientation >= kIdenticalPatternOrientation && orientation <= kDirectionTwoPatternOrientation;
  return known ? S_OK : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode);
}

// Occurrences of one direction, from 2 to the count, that take a value of their own for the step
// into each: an angle for a circular pattern, a length for a rectangular one.
struct KxIrregularSpacingInput {
  std::vector<int> elements;
  CComVariant value;
};

// What every pattern takes. The features are a collection of features, or for a pattern of the
// part of its solids; the solids, when given, those that the features take part in.
struct KxPatternInputs {
  ObjectCollection* features = nullptr;
  ObjectCollection* solids = nullptr;
  LONG creationMethod = kIdenticalPatternCreation;  // Checked.
  bool createNewSolids = false;
};

// A boundary as a pattern keeps it; stored and not applied. No boundary is null.
struct KxPatternBoundaryInputs {
  IDispatch* boundary = nullptr;
  LONG inclusionType = kGeometryInsideBoundary;  // Stored as given.
  IDispatch* point = nullptr;
  CComVariant offset;  // A length; empty for none.
  bool flipOffset = false;
};

// Counts and angles are numbers in database units, texts or Parameter objects, in VARIANTs.
struct KxCircularPatternRecord {
  KxPatternInputs inputs;
  IDispatch* axis = nullptr;  // A work axis or a line of a sketch.
  bool defaultDirection = true;
  bool usePointEntity = false;
  IDispatch* pointEntity = nullptr;
  CComVariant count;
  CComVariant angle;
  bool spreadWithinAngle = true;
  bool midPlane = false;
  KxPatternBoundaryInputs boundary;
  std::vector<KxIrregularSpacingInput> irregular;
};

// One direction of a rectangular pattern; the second is left out when its entity is null.
struct KxRectangularDirectionInputs {
  IDispatch* entity = nullptr;
  bool naturalDirection = true;
  CComVariant count;
  CComVariant spacing;
  RDxPatternSpacingEnum spacingType = RDxPatternSpacingEnum::kSpacing;
  bool midPlane = false;
  IDispatch* startPoint = nullptr;
  LONG orientation = 0;  // Stored as given.
  std::vector<KxIrregularSpacingInput> irregular;
};

struct KxRectangularPatternRecord {
  KxPatternInputs inputs;
  KxRectangularDirectionInputs directions[2];
  KxPatternBoundaryInputs boundary;
};

struct KxMirrorRecord {
  KxPatternInputs inputs;
  IDispatch* plane = nullptr;  // A work plane or a planar face.
  bool removeOriginal = false;
};

struct KxSketchDrivenPatternRecord {
  KxPatternInputs inputs;
  IDispatch* sketch = nullptr;
  IDispatch* basePoint = nullptr;  // A point of the sketch; null for its first point.
  ObjectCollection* faces = nullptr;
  LONG spacingType = 0;  // Stored as given.
  LONG orientation = 0;  // Stored as given.
};

// The feature service's family: creation with every input at once, and irregular spacing.
class IKxPatternCreations {
 public:
  virtual ~IKxPatternCreations() = default;

  virtual HRESULT CreateCircularPattern(RDxFragment& fragment,
                                        const KxCircularPatternRecord& record,
                                        RDxFeature*& pattern) = 0;
  virtual HRESULT CreateRectangularPattern(RDxFragment& fragment,
                                           const KxRectangularPatternRecord& record,
                                           RDxFeature*& pattern) = 0;
  virtual HRESULT CreateMirrorPattern(RDxFragment& fragment, const KxMirrorRecord& record,
                                      RDxFeature*& pattern) = 0;
  virtual HRESULT CreateSketchDrivenPattern(RDxFragment& fragment,
                                            const KxSketchDrivenPatternRecord& record,
                                            RDxFeature*& pattern) = 0;

  // Irregular spacing of a direction (1 or 2). Elements are occurrences from 2 to the count, none
  // held twice within the spacing; a value is a number, text or Parameter of the direction's
  // measure. Each gives E_INVALIDARG for what it refuses, and changes nothing then.
  virtual HRESULT AddPatternIrregularSpacing(RDxPattern& pattern, int direction,
                                             const std::vector<int>& elements, const VARIANT& value,
                                             RDxPatternIrregularItem*& item) = 0;
  virtual HRESULT SetPatternIrregularSpacingElements(RDxPatternIrregularItem& item,
                                                     const std::vector<int>& elements) = 0;
  virtual HRESULT DeletePatternIrregularSpacing(RDxPatternIrregularItem& item) = 0;
  virtual HRESULT ClearPatternIrregularSpacing(RDxPattern& pattern, int direction) = 0;
};

// The feature creator's family: one edit per settable member, of a pattern of any kind that has
// it (E_FAIL for one that has not), and element suppression.
class IKxPatternEdits {
 public:
  virtual ~IKxPatternEdits() = default;

  virtual HRESULT SetPatternFeatures(RDxPattern& pattern, ObjectCollection* features) = 0;
  // The solids that its features take part in and its copies join; E_INVALIDARG for none.
  virtual HRESULT SetPatternParticipatingSolids(RDxPattern& pattern, ObjectCollection* solids) = 0;
  // PatternCreationMethodEnum; E_INVALIDARG for another code.
  virtual HRESULT SetPatternCreationMethod(RDxPattern& pattern, LONG method) = 0;
  virtual HRESULT SetPatternCreateNewSolids(RDxPattern& pattern, bool newSolids) = 0;
  virtual HRESULT SetPatternSpread(RDxPattern& pattern, bool spread) = 0;
  virtual HRESULT SetPatternSurfaceBodiesFlag(RDxPattern& pattern, bool flag) = 0;
  virtual HRESULT SetPatternSurfaceFeaturesFlag(RDxPattern& pattern, bool flag) = 0;
  // Whether a surface feature's copies are kept as surfaces: what its pattern says.
  virtual HRESULT QuerySurfaceFeatureFlag(RDxFeature& feature, bool& flag) = 0;

  // The circular kind.
  virtual HRESULT SetPatternAxis(RDxPattern& pattern, IDispatch* axis) = 0;
  virtual HRESULT SetPatternAxisDirection(RDxPattern& pattern, bool natural) = 0;
  virtual HRESULT SetPatternMidPlane(RDxPattern& pattern, int direction, bool midPlane) = 0;
  virtual HRESULT SetPatternUsePointEntity(RDxPattern& pattern, bool use) = 0;
  virtual HRESULT SetPatternPointEntity(RDxPattern& pattern, IDispatch* point) = 0;

  // The rectangular kind, by direction (1 or 2).
  virtual HRESULT SetPatternDirectionEntity(RDxPattern& pattern, int direction,
                                            IDispatch* entity) = 0;
  virtual HRESULT SetPatternDirectionNatural(RDxPattern& pattern, int direction, bool natural) = 0;
  virtual HRESULT SetPatternSpacingType(RDxPattern& pattern, int direction,
                                        RDxPatternSpacingEnum type) = 0;
  virtual HRESULT SetPatternStartPoint(RDxPattern& pattern, int direction, IDispatch* point) = 0;
  virtual HRESULT SetPatternOrientation(RDxPattern& pattern, int direction, LONG orientation) = 0;

  // The mirror kind.
  virtual HRESULT SetMirrorPlane(RDxPattern& pattern, IDispatch* plane) = 0;
  virtual HRESULT SetMirrorRemoveOriginal(RDxPattern& pattern, bool remove) = 0;

  // The sketch-driven kind.
  virtual HRESULT SetSketchDrivenPatternSketch(RDxPattern& pattern, IDispatch* sketch) = 0;
  virtual HRESULT SetSketchDrivenPatternBasePoint(RDxPattern& pattern, IDispatch* point) = 0;
  virtual HRESULT SetSketchDrivenPatternFaces(RDxPattern& pattern, ObjectCollection* faces) = 0;

  // The mirror kind, redefined at once: its features, plane, creation method and whether a mirror
  // of the part makes new solids. Whether it removes the originals stays as it is.
  virtual HRESULT RedefineMirror(RDxPattern& pattern, const KxMirrorRecord& record) = 0;

  // The boundary: all of it at once; a null boundary takes it away.
  virtual HRESULT SetPatternBoundary(RDxPattern& pattern,
                                     const KxPatternBoundaryInputs& boundary) = 0;

  // Occurrences counted from 1; E_FAIL for the first one, E_INVALIDARG for one out of range.
  virtual HRESULT SetPatternElementSuppressed(RDxPattern& pattern, int occurrence,
                                              bool suppressed) = 0;
};
