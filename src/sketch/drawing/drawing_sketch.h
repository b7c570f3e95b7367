/*
 * Declares the sketch object of a drawing, which serves the DrawingSketch interface on top of
 * CKxSketchBase. It overrides what depends on the instance or the drawing, such as parent, name
 * and state, and adds the conversion of points between the two spaces.
 */
#pragma once

#include "core/automation.h"
#include "core/serve.h"
#include "idl/sketch/drawing_sketch_serve.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/drawing_service.h"

class CKxDrawingSketches;

// A sketch of a drawing. It stands for the sketch instance, whose planar sketch has the geometry.
class CKxDrawingSketch final
    : public KxServe<DrawingSketch, CKxSketchBase, KxAutomation<CKxSketchBase, DrawingSketch>> {
  using Served = KxServe<DrawingSketch, CKxSketchBase, KxAutomation<CKxSketchBase, DrawingSketch>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kDrawingSketchObject; }
  // The planar sketch behind the instance, or null if there is none to reach.
  RDxPlanarSketch* GetInternalSketch() override;

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  // True without a look at the node, since put_Visible refuses to hide the sketch.
  HRESULT get_Visible(VARIANT_BOOL* value) override { return KxGetFlag(true, value); }
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT Delete() override;
  HRESULT get_DatabaseState(LONG* value) override;
  HRESULT put_DatabaseState(LONG value) override;
  HRESULT get_SketchImages(SketchImages** result) override;
  HRESULT AddByProjectingEntity(IDispatch* entity, SketchEntity** result) override;

  HRESULT DrawingToSketchSpace(IDispatch* point, Point2d** result) override;
  HRESULT SketchToDrawingSpace(IDispatch* point, Point2d** result) override;
  // The same text boxes that get_TextBoxes gives.
  HRESULT get_TextBoxesOfDrawing(TextBoxes** result) override { return get_TextBoxes(result); }
  HRESULT get_Profiles(Profiles** result) override;
  HRESULT get_SketchFillRegions(SketchFillRegions** result) override;
  HRESULT DrawingServiceOperation(IDispatch** result) override;
  HRESULT DrawingServiceOperationWithObject(VARIANT view, IDispatch** result) override;
  HRESULT get_SketchHatchRegions(SketchHatchRegions** result) override;

 private:
  // Source of the drawing owner and the drawing service.
  CKxDrawingSketches& Collection() const;
  // `toDrawing` is written only if there is a planar sketch, so callers pass a newly made matrix.
  HRESULT ReadPointAndTransform(IDispatch* point, ZmGePoint3d& position, ZmGeMatrix3d& toDrawing);
};
