#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dsgmodel/component.h"
#include "paramcore/units/unit_system.h"
#include "platform/com.h"
#include "worksvc/placements.h"

class CCalvoraPvtFactory;
class KxObjectHandle;

// How the resolvers of planes, axes and points differ.
struct KxInputRules {
  // For a plane or a point of a kind that is not accepted.
  HRESULT otherKind = E_INVALIDARG;
  // For an entity of a 2D sketch that is gone.
  HRESULT lostSketchPoint = E_INVALIDARG;
  HRESULT lostSketchCurve = E_INVALIDARG;
  // The one kind of mesh entity that is accepted.
  IID meshKind = {};
};

// Turns what a client passes into the inputs of a placement. An input must be of a kind that its
// role accepts, and belong to the document's own component: else E_INVALIDARG. Only a part has
// bodies and meshes of its own. Each refusal names the `argument`, by its name in the interface,
// and says what is wrong with it.
class KxWorkInputs {
 public:
  KxWorkInputs(CCalvoraPvtFactory& factory, const KxInputRules& rules)
      : factory_(factory), rules_(rules) {}

  // Comes first. Most placements that have inputs are for a part; a fixed one, and an offset
  // from a plane of the document's own, for any component.
  HRESULT Open(bool anyComponent);

  // A role that takes fewer kinds than every point or line names those it takes in `kindsDue`.
  HRESULT ResolvePointInput(IUnknown* object, std::wstring_view argument, KxWorkInput& input,
                            std::wstring_view kindsDue = {}) const;
  HRESULT ResolveLineInput(IUnknown* object, std::wstring_view argument, KxWorkInput& input,
                           std::wstring_view kindsDue = {}) const;
  // Straight or not.
  HRESULT ResolveCurveInput(IUnknown* object, std::wstring_view argument, KxWorkInput& input) const;
  // A work plane, a planar sketch or a face of any form.
  HRESULT ResolvePlanarInput(IUnknown* object, std::wstring_view argument,
                             KxWorkInput& input) const;
  // The same, where a face must be flat.
  HRESULT ResolveFlatInput(IUnknown* object, std::wstring_view argument, KxWorkInput& input,
                           HRESULT whenCurved = E_INVALIDARG) const;
  // The same, where whatever is wrong with the input is E_INVALIDARG.
  HRESULT ResolveFlatOrInvalid(IUnknown* object, std::wstring_view argument,
                               KxWorkInput& input) const;
  // Any part of a body.
  HRESULT ResolveEntityInput(IUnknown* object, std::wstring_view argument,
                             KxWorkInput& input) const;

  // Whether the object is a pick on a mesh of the one kind that the placement accepts.
  bool IsMeshInput(IUnknown* object) const;
  // Such a pick, seen directly, on a mesh of the part: a face whose facets lie in one plane, an
  // edge that is straight, or any vertex.
  HRESULT ResolveMeshInput(IUnknown* object, std::wstring_view argument, KxWorkInput& input) const;

  // Whether the input belongs to the document's component.
  bool Holds(const KxWorkInput& input) const;

  // A text as it stands; anything else as a number in database units, written in the document's.
  HRESULT ReadExpression(const VARIANT& value, RDxUnitKind kind, std::wstring& text) const;

 private:
  HRESULT Resolve(IUnknown* object, std::wstring_view argument, HRESULT lostSketchGeometry,
                  KxWorkInput& input) const;
  HRESULT Refuse(IUnknown* object, std::wstring_view argument, REFIID meshKind, HRESULT refusal,
                 std::wstring_view expected) const;

  CCalvoraPvtFactory& factory_;
  const KxInputRules& rules_;
  RSeRef<RDxComponent> component_;
};

// The input that a model object stands for: an entity of a sketch or of a body, or a node.
KxWorkInput KxInputOf(const KxObjectHandle& handle);

// What kind of thing a resolved input is.
bool KxIsStraight(const KxWorkInput& curve);
bool KxIsFlat(const KxWorkInput& surface);

// An optional transient point; E_FAIL for any other object, which names the `argument`.
HRESULT KxReadProximityPoint(const VARIANT& value, std::wstring_view argument,
                             std::optional<ZmGePoint3d>& point);
