#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxGeometry3;
class RDxNode;
class RDxObject;
class RDxOccurrencePath;
class RDxPoint3;
class RDxPointCopyPoint;
class RDxSketchOccGeom;
struct IKxComponentOccurrence;

// From the helper geometry that a definition stands on, back to the object that the client gave.
// A context may be null.

// A face, a work plane, a work axis, an edge or a sketch, looked for in that order.
HRESULT KxGetDirectionReferenceObject(const RDxNode* direction, CCalvoraPvtFactory& factory,
                                      IDispatch** result);

// A work point, a vertex, an edge or a sketch point. S_OK and null for an edge that is gone.
HRESULT KxGetPointReferenceObject(RDxGeometry3* point, CCalvoraPvtFactory& factory,
                                  IKxComponentOccurrence* context, IDispatch** result);

// The same for a point that must lead somewhere, as a GD&T symbol's anchor does: E_INVALIDARG
// for no point, E_FAIL without factory or for a point whose edge, or anything else, is gone.
HRESULT KxGetPoint3Object(RDxPoint3* point, CCalvoraPvtFactory* factory,
                          IKxComponentOccurrence* context, IDispatch** result);

// The same, but a point on an edge, a face or a sketch curve gives a GeometryIntent.
HRESULT KxGetPatternPointReferenceObject(RDxGeometry3* point, CCalvoraPvtFactory& factory,
                                         IKxComponentOccurrence* context, IDispatch** result);

// What `copy`, the definition of `point`, takes its position from.
HRESULT KxGetCopyPointReferenceObject(const RDxPointCopyPoint& copy, const RDxGeometry3& point,
                                      CCalvoraPvtFactory& factory, IKxComponentOccurrence* context,
                                      IDispatch** result);

// An object at the end of `occurrence`, which may be empty, as the context sees it.
HRESULT KxGetObjectThroughOccurrence(RDxObject* object, CCalvoraPvtFactory& factory,
                                     IKxComponentOccurrence* context,
                                     const RDxOccurrencePath& occurrence, IDispatch** result);
HRESULT KxGetObjectThroughOccurrence(const RDxSketchOccGeom& geometry, CCalvoraPvtFactory& factory,
                                     IKxComponentOccurrence* context,
                                     const RDxOccurrencePath& occurrence, IDispatch** result);
