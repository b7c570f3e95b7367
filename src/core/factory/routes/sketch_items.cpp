#include "core/factory/routes/sketch_items.h"

#include "core/factory/routes/sketches.h"
#include "dsgmodel/sketch/picture.h"
#include "dsgmodel/sketch/text_box.h"
#include "sketch/base/sketch_base.h"
#include "sketch/drawing/drawing_sketch.h"
#include "sketch/images/sketch_images.h"
#include "sketch/text/text_boxes.h"

namespace {

HRESULT GetSketchPath(const KxObjectRequest& request, RDxSketchOccPath& path) {
  return request.pick ? CCalvoraPvtFactory::GetSketchOccPath(*request.pick, path) : S_OK;
}

}  // namespace

HRESULT KxAnswerWithTextBox(const KxObjectRequest& request) {
  auto* text = request.ObjectAs<RDxTextBox>();
  KX_REQUIRE(text, E_FAIL);
  RDxSketchOccPath path;
  KX_TRY(GetSketchPath(request, path));
  RDxPlanarSketch* shown = path.empty() ? text->GetPlanarSketch() : path.GetSketch();
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(KxGetSketchOfRequest(request, shown, sketch));
  return CKxTextBoxes::WrapIn(*sketch, {path, text}, request.iid, request.result);
}

HRESULT KxAnswerWithSketchImage(const KxObjectRequest& request) {
  auto* picture = request.ObjectAs<RDxPicture>();
  KX_REQUIRE(picture, E_FAIL);
  RDxSketchOccPath path;
  KX_TRY(GetSketchPath(request, path));
  RDxPlanarSketch* shown = path.empty() ? picture->GetSketch() : path.GetSketch();
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(KxGetSketchOfRequest(request, shown, sketch));
  if (dynamic_cast<CKxDrawingSketch*>(sketch.p)) {
    return CKxDrawingSketchImages::WrapIn(*sketch, {path, picture}, request.iid, request.result);
  }
  return CKxSketchImages::WrapIn(*sketch, {path, picture}, request.iid, request.result);
}
