#pragma once

#include <string>

#include "dsgmodel/drawing.h"

#include "platform/com.h"
#include "platform/interface_id.h"

KX_DECLARE_INTERFACE(IKxDrawingCurve, IUnknown, "1C98EA42-27FC-4BFA-84E4-D29C7A11F889");
KX_DECLARE_INTERFACE(IKxDrawingCurveSegment, IUnknown, "05EC93C4-CC47-450C-A826-FEC6692AD526");
KX_DECLARE_INTERFACE(IKxDrawingCenterline, IUnknown, "37697A9E-01B1-4581-B52D-B8758FBA364E");
KX_DECLARE_INTERFACE(IKxDrawingView, IUnknown, "E72E9ED9-8A10-4292-9792-96FA51ECD810");

// Markers: what a drawing shows, and a view of it, answer the one of their kind.
struct IKxDrawingCurve : IUnknown {};
struct IKxDrawingCurveSegment : IUnknown {};
struct IKxDrawingCenterline : IUnknown {};
struct IKxDrawingView : IUnknown {};

// Keeps the sketches of a drawing with their owners. Their geometry is the sketch service's.
class IKxDrawingSketchService {
 public:
  virtual ~IKxDrawingSketchService() = default;

  // In order of creation. Both give E_INVALIDARG for an object that can own no sketch.
  virtual HRESULT ListSketches(RSeIDed& owner, RDxNodes& sketches) = 0;
  virtual HRESULT AddSketch(RSeIDed& owner, RDxSketchInstance*& instance) = 0;

  // Null for a sketch that is not a drawing's.
  virtual RDxSketchInstance* FindInstance(const RDxPlanarSketch& sketch) = 0;

  // The automation object of an owner, or of the owner of a sketch instance.
  virtual HRESULT GetParent(RSeIDed& object, IDispatch** parent) = 0;

  // An ObjectCollection of the drawing's curves that are projected into the sketch.
  virtual HRESULT GetProjectedCurves(RDxSketchInstance& instance, IDispatch** curves) = 0;

  // A new sketch with copies of the geometry, in `owner` or else beside the original.
  virtual HRESULT CopySketch(RDxSketchInstance& instance, RSeIDed* owner,
                             RDxSketchInstance*& copy) = 0;
};
