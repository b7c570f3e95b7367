#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
struct IKxComponentOccurrence;
class RDxNode;

// From an input as the model keeps it, often a helper, back to the object that the client gave:
// each is a KxDefinitionInput::Resolve. An input of another kind, or one that leads to nothing
// known, is E_FAIL; one that depends on nothing at all is S_FALSE.
namespace KxResolvers {

// A work axis, an edge or a line of a sketch.
HRESULT ResolveLine(CCalvoraPvtFactory& factory, RDxNode& line, IDispatch** result);
// The same, or any other edge or curve of a sketch.
HRESULT ResolveCurve(CCalvoraPvtFactory& factory, RDxNode& curve, IDispatch** result);
// The same, which must be an edge.
HRESULT ResolveEdge(CCalvoraPvtFactory& factory, RDxNode& curve, IDispatch** result);

// A work plane, a face or a planar sketch; as the occurrence shows it, when one is given.
HRESULT ResolvePlane(CCalvoraPvtFactory& factory, RDxNode& plane, IDispatch** result);
HRESULT ResolvePlane(CCalvoraPvtFactory& factory, RDxNode& plane, IDispatch** result,
                     IKxComponentOccurrence* context);
// A face.
HRESULT ResolveSurface(CCalvoraPvtFactory& factory, RDxNode& surface, IDispatch** result);
// Either of the two; of a set of faces, the first.
HRESULT ResolveEntity(CCalvoraPvtFactory& factory, RDxNode& entity, IDispatch** result);

// A work point, a vertex, a point of a sketch, or a generic object for a point on an edge; as
// the occurrence shows it, when one is given.
HRESULT ResolvePoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result);
HRESULT ResolvePoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result,
                     IKxComponentOccurrence* context);
HRESULT ResolveEdgeOfPoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result);
HRESULT ResolveEdgeOfPoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result,
                           IKxComponentOccurrence* context);

// A loop; of a set of edges, the only one or else a collection.
HRESULT ResolveEdges(CCalvoraPvtFactory& factory, RDxNode& edges, IDispatch** result);

HRESULT ResolveParameter(CCalvoraPvtFactory& factory, RDxNode& parameter, IDispatch** result);
// The transient point that tells one tangent plane from the other, of a definition or a group.
HRESULT ResolveNearPoint(CCalvoraPvtFactory& factory, RDxNode& source, IDispatch** result);

}  // namespace KxResolvers
