#pragma once

#include <functional>
#include <string>

#include "dsgmodel/layer.h"
#include "dsgmodel/sketch/graphics.h"
#include "dsgmodel/sketch/sketch.h"

// Reads and writes how sketch geometry is drawn.
class IKxSketchGraphicsOperations {
 public:
  using Change = std::function<void(RDxGraphicsRecord& record)>;

  virtual ~IKxSketchGraphicsOperations() = default;

  // The default record for geometry that has none.
  virtual RDxGraphicsRecord ReadGraphics(const RDxGeometry2& geometry) = 0;

  // E_INVALIDARG for a weight or an opacity that is not finite, or a scale that is not positive.
  virtual HRESULT WriteGraphics(RDxGeometry2& geometry, const RDxGraphicsRecord& record) = 0;

  // The same for all the geometry of a sketch. A value is on only where all of it has that value.
  virtual RDxGraphicsRecord ReadSharedGraphics(const RDxPlanarSketch& sketch) = 0;
  virtual HRESULT ChangeAllGraphics(RDxPlanarSketch& sketch, const Change& change) = 0;

  // E_INVALIDARG unless the layer is one of the geometry's document.
  virtual HRESULT SetLayer(RDxGeometry2& geometry, RDxLayer* layer) = 0;

  // Brings the display of the sketch up to date.
  virtual HRESULT RefreshSketch(RDxPlanarSketch& sketch) = 0;

  // The document's line type of that name, which is added if it is new. One that is known keeps
  // its definition unless `replace` is set. E_INVALIDARG for an empty name.
  virtual HRESULT MakeLineType(const std::wstring& name, const std::wstring& definition,
                               bool replace, FBxLineType& lineType) = 0;

  // The native line type for an id that names no other.
  virtual FBxLineType GetLineType(LONG id) = 0;
};
