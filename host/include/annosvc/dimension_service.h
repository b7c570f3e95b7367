#pragma once

#include <optional>
#include <string>
#include <vector>

#include "annomodel/dimensions.h"
#include "annosvc/annotation_service.h"
#include "basekit/guid.h"
#include "platform/interface_id.h"

class RDxComplexTemplate;

// The kinds of annotation that have a style of their own, by the names that styles go by.
inline constexpr const wchar_t* kDimensionStyleNames[] = {
    L"LinearDimension", L"DiameterDimension", L"AngleDimension",      L"RadialDimension",
    L"HoleNote",        L"ThreadNote",        L"FeatureControlFrame", L"DatumId",
};

// All that a dimension holds, which making it writes at once.
struct KxDimensionRecord {
  enum class Kind { kLinear, kAngular, kRadius, kDiameter };

  Kind kind = Kind::kLinear;
  // Its text, with the value's tag where the value stands.
  DUx3daStringState string;
  // The plane that it lies on, its horizontal turned by the rotation already.
  ZmGePlane plane;
  double rotation = 0;
  // What it measures: one anchor to three, in order.
  std::vector<KxAnchorRecord> anchors;
  DUxDimState state;
  DUxDimBoxState box;
  ZmGePoint3d textPosition;
  // Where the leader of a diameter or a radius starts; none for the other kinds.
  std::optional<ZmGePoint3d> leaderStart;
  // The parameter of the sketch or feature dimension that it shows, if any.
  RDxReal* promoted = nullptr;
};

// Makes and edits the dimensions of one part or assembly. Every operation is one transaction
// that writes what the dimension's readers read; E_INVALIDARG for a dimension of another
// document. Dimensions are deleted as other nodes are, and their values are measured when read.
// `KxGetInterface<IKxDimensionService>` of any node of the document finds it.
class IKxDimensionService {
 public:
  static constexpr UTxGUID kId = KxGuid("6D2B8E51-3C4A-4F1B-9E27-8A0C5D93F1B4");

  virtual ~IKxDimensionService() = default;

  // A new dimension among the component's annotations, with the next free name and the style of
  // its kind. E_FAIL for anchors that the host cannot measure as that kind: it makes none.
  virtual HRESULT AddDimension(RDxComplexTemplate& component, const KxDimensionRecord& record,
                               DUx3DDimension*& dimension) = 0;
  // Makes the dimension again from the record, its anchors too; it must be of the record's kind.
  // E_FAIL for anchors that the host cannot measure: the dimension stays as it was.
  virtual HRESULT EditDimension(DUx3DDimension& dimension, const KxDimensionRecord& record) = 0;
  // What its box shows: override, precisions, tolerance, inspection, second text.
  virtual HRESULT SetBoxState(DUx3DDimension& dimension, const DUxDimBoxState& box) = 0;
  // How it is drawn: extension lines, arrowheads, its linear type, opposite angle.
  virtual HRESULT SetDimensionState(DUx3DDimension& dimension, const DUxDimState& state) = 0;
  virtual HRESULT SetTextPosition(DUx3DDimension& dimension, const ZmGePoint3d& position) = 0;
  // Where the leader of a diameter or a radius starts; E_FAIL for a dimension without leader.
  virtual HRESULT SetLeaderStart(DUx3DDimension& dimension, const ZmGePoint3d& start) = 0;
  // One more anchor after the dimension's own. E_FAIL for an anchor that leaves it unmeasurable:
  // the dimension stays as it was.
  virtual HRESULT AddAnchor(DUx3DDimension& dimension, const KxAnchorRecord& anchor) = 0;
  // Moves it onto the plane, in the state that it takes there, at once.
  virtual HRESULT SetDimensionPlane(DUx3DDimension& dimension, const ZmGePlane& plane,
                                    double rotation, const DUxDimState& state) = 0;
  // The dimension made to show the parameter of a sketch or feature dimension; null, with S_OK,
  // when there is none. It makes none.
  virtual HRESULT FindPromotingDimension(const RDxReal& parameter,
                                         DUx3DDimension*& dimension) const = 0;
  // Measures the dimensions again; E_FAIL when one of them cannot be measured. The values follow
  // the model by themselves, so this changes nothing.
  virtual HRESULT Remeasure(const std::vector<DUx3DDimension*>& dimensions) = 0;

  // Its value in database units (the override, else the measure); E_FAIL when it cannot be
  // measured.
  virtual HRESULT GetShownValue(const DUx3DDimension& dimension, double& value) const = 0;
  // Its measure in the style's unit (lengths) or in radians (angles); E_FAIL as above.
  virtual HRESULT GetModelValue(const DUx3DDimension& dimension, double& value) const = 0;
  // Its text as it reads now; E_FAIL as above.
  virtual HRESULT PrintDimension(const DUx3DDimension& dimension, std::wstring& text) const = 0;
};
