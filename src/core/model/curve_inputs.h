#pragma once

#include "geomlib/entity.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class FBxPath;
class MIxENTITY;
class RDxCurve2;
class RDxLoop;
class RSeIDed;
struct Edge;
struct Face;
struct IKxComponentOccurrence;
struct Point;

// The curve behind a sketch entity; null for one that is seen inside a block, and for all else.
RDxCurve2* KxGetSketchCurveOfApiObject(IUnknown* entity);

// The object of the entity at the end of the path; for a null entity, that of `node`.
HRESULT KxGetEdgeObject(CCalvoraPvtFactory& factory, const FBxPath& path, const MIxENTITY& entity,
                        RSeIDed* node, Edge** result);
HRESULT KxGetFaceObject(CCalvoraPvtFactory& factory, const FBxPath& path, const MIxENTITY& entity,
                        RSeIDed* node, Face** result);

// The sketch curves of a path as a loop.
HRESULT KxMakeLoopFromLoop3(IUnknown* path, RDxLoop*& loop);

enum class KxCurveEnd { kStart, kEnd };

// As the context, which may be null, sees it. E_INVALIDARG for an entity that is no spline.
HRESULT KxGetSplineEndPoint(const ZmGeEntity<3>* spline, CCalvoraPvtFactory& factory,
                            IKxComponentOccurrence* context, KxCurveEnd end, Point** result);
