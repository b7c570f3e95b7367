#include "views.h"

#include <memory>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/identity_map.h"
#include "apikit/private_factory.h"
#include "app/automation_objects.h"
#include "app/document.h"
#include "app/document_content.h"
#include "app/node_object.h"
#include "dsgmodel/occurrence_path.h"
#include "geomlib/projection.h"
#include "idl/drawing.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "sketchsvc/drawing_service.h"

namespace {

// A curve of a drawing as clients see it.
class CKxDrawingCurve : public KxHostNodeObject<RDxDrawingCurve, DrawingCurve, IKxDrawingCurve> {
 public:
  using KxHostNodeObject::KxHostNodeObject;

  HRESULT Delete() override {
    KX_TRY(RequireNode());
    return node_->Delete();
  }
};

HRESULT FlattenEdge(Edge* edge, std::unique_ptr<ZmGeCurve2d>& shape) {
  const CComQIPtr<_IKxObjectSupport> support(edge);
  KX_REQUIRE(support, E_INVALIDARG);
  FBxPathedObject pathed;
  ZmGeMatrix3d placement;
  KX_TRY(support->GetPathedObject(&pathed));
  KX_TRY(RDxOccurrenceUtil::GetNetTransform(pathed.Path(), placement));

  const auto* modeled = pathed.As<MIxFBxObject>();
  const ZmGeCurve3d* curve = modeled ? MIxEDGE(modeled->Entity()).Curve() : nullptr;
  KX_REQUIRE(curve, E_INVALIDARG);
  const std::unique_ptr<ZmGeCurve3d> placed = curve->clone();
  placed->transformBy(placement);
  shape = ZmGeFlatten(*placed);
  return shape ? S_OK : E_INVALIDARG;
}

// A view of a drawing as clients see it.
class CKxDrawingView : public KxHostNodeObject<RDxDrawingView, DrawingView, IKxDrawingView> {
 public:
  using KxHostNodeObject::KxHostNodeObject;

  HRESULT get_Sketches(IDispatch** result) override {
    KX_CLEAR_OUT(result);
    KX_TRY(RequireNode());
    CComPtr<_IKxCalvoraPvtFactory> factory;
    KX_TRY(KxGetPrivateFactory(RSe::DatabaseOf(node_), &factory));
    const RSeFatTransactedRef owner(node_);
    return factory->GetDrawingSketches(&owner, KX_IID_AND_OUT(result));
  }

  HRESULT ShowEdge(Edge* edge, DrawingCurve** result) override {
    KX_CLEAR_OUT(result);
    KX_TRY(RequireNode());
    std::unique_ptr<ZmGeCurve2d> shape;
    KX_TRY(FlattenEdge(edge, shape));

    RDxDrawingCurve* curve = nullptr;
    KX_TRY(node_->Transact(L"Show Edge", [&] {
      curve = node_->GetFragment()->Create<RDxDrawingCurve>(node_, std::move(shape));
    }));
    return KxGetDrawingCurveObject(*curve, KX_IID_AND_OUT(result));
  }

  HRESULT Delete() override {
    KX_TRY(RequireNode());
    return node_->Delete();
  }
};

}  // namespace

HRESULT KxGetDrawingViewObject(RDxDrawingView& view, REFIID iid, void** result) {
  static KxIdentityMap<RSeObjID, CKxDrawingView> objects;
  return KxHandOut(objects.GetOrCreate(view.ObjID(), view), iid, result);
}

HRESULT KxGetDrawingCurveObject(RDxDrawingCurve& curve, REFIID iid, void** result) {
  static KxIdentityMap<RSeObjID, CKxDrawingCurve> objects;
  return KxHandOut(objects.GetOrCreate(curve.ObjID(), curve), iid, result);
}

HRESULT CKxDocument::AddView(double x, double y, double scale, DrawingView** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(type_ == KxDocumentType::kDrawing,
             KxFailBecause(E_FAIL, L"the document is not a drawing"));
  KX_TRY(RequireOpen());
  const auto placement = ZmGeMatrix3d::translation({x, y, 0}) * ZmGeMatrix3d::scaling(scale);
  KX_REQUIRE(ZmGeIsSize(scale),
             KxRefuseArgument(E_INVALIDARG, L"scale", KxArgumentFault::kOutOfRange, L"above 0"));
  KX_REQUIRE(placement.isFinite() && !placement.isSingular(),
             KxRefuseArgument(E_INVALIDARG, L"x or y", KxArgumentFault::kNotFinite));

  RDxDrawingView* view = nullptr;
  KX_TRY(content_->database.Transact(L"Add View", [&] {
    view = content_->root->GetFragment()->Create<RDxDrawingView>(placement);
  }));
  return KxGetDrawingViewObject(*view, KX_IID_AND_OUT(result));
}
