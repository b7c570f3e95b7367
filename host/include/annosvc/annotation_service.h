#pragma once

#include <optional>
#include <string>
#include <vector>

#include "annomodel/annotations.h"
#include "geomlib/point.h"

class RDxComplexTemplate;

// All that a general note holds, which making or redefining it writes at once.
struct KxGeneralNoteRecord {
  DUx3daStringState string;
  DUx3daScreenQuadrant quadrant = DUx3daScreenQuadrant::kLowerLeft;
  // The plane of a note on the model, its horizontal turned by the rotation already.
  std::optional<ZmGePlane> plane;
  double rotation = 0;
};

// Makes and edits the 3D annotations of one part or assembly. Every operation is one transaction,
// whose results are to be read only on success; E_INVALIDARG for an annotation of another
// document. Annotations are deleted as other nodes are (`IKxOccurrencePatternService`).
class IKxAnnotationService {
 public:
  virtual ~IKxAnnotationService() = default;

  // A new note among the component's annotations, with the next free name.
  virtual HRESULT AddGeneralNote(RDxComplexTemplate& component, const KxGeneralNoteRecord& record,
                                 DUx3daGeneralNoteConstraint*& note) = 0;
  virtual HRESULT EditGeneralNote(DUx3daGeneralNoteConstraint& note,
                                  const KxGeneralNoteRecord& record) = 0;

  virtual HRESULT SetString(DUx3DAnnotation& annotation, const DUx3daStringState& string) = 0;

  // Puts an annotation that lies on a plane onto another, which it shares with the annotations
  // that lie and turn as it does; E_FAIL for an annotation on no plane.
  virtual HRESULT SetAnnotationPlane(DUx3DAnnotation& annotation, const ZmGePlane& plane,
                                     double rotation) = 0;
  // Turns the plane's horizontal about its normal, to the rotation from where it was taken.
  virtual HRESULT SetPlaneRotation(DUx3daOrientedPlaneConstraint& plane, double rotation) = 0;

  // E_INVALIDARG for an empty name.
  virtual HRESULT RenameAnnotation(DUx3DAnnotation& annotation, const std::wstring& name) = 0;
  virtual HRESULT SetInternalName(DUx3DAnnotation& annotation, const UTxGUID& id) = 0;

  // Shows or hides the annotation in its part, or where the occurrences of the path show it.
  virtual HRESULT SetViewState(DUx3DAnnotation& annotation, const DUx3daOccurrencePath& path,
                               bool visible) = 0;

  // In the part's space: the positions of the annotation's leader nodes, root first, and the
  // points that it is anchored at. A note without leader or anchors has none.
  virtual HRESULT ComputePointArrays(const DUx3DAnnotation& annotation,
                                     std::vector<ZmGePoint3d>& leaderPoints,
                                     std::vector<ZmGePoint3d>& anchorPoints) = 0;
};
