#include "annosvc/annotation_service.h"

#include <cmath>

#include "annosvc/seed.h"
#include "apikit/early_return.h"
#include "geomlib/matrix.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kEditAnnotation[] = L"Edit Annotation";

// A plane of the fragment that lies and turns as this one does, or else a new one.
DUx3daOrientedPlaneConstraint* SharePlane(RDxFragment& fragment, const ZmGePlane& plane,
                                          double rotation) {
  for (auto* existing : fragment.GetNodes().Items<DUx3daOrientedPlaneConstraint>()) {
    const ZmGePlane& own = existing->GetPlane();
    if (own.isCoplanarTo(plane) && own.normal().isEqualTo(plane.normal()) &&
        own.xAxis().isEqualTo(plane.xAxis())) {
      return existing;
    }
  }
  return fragment.CreateHelper<DUx3daOrientedPlaneConstraint>(plane, rotation);
}

void WriteGeneralNote(DUx3daGeneralNoteConstraint& note, const KxGeneralNoteRecord& record) {
  note.SetString(record.string);
  note.SetScreenQuadrant(record.plane ? DUx3daScreenQuadrant::kNone : record.quadrant);
  note.SetAnnotationPlane(
      record.plane ? SharePlane(*note.GetFragment(), *record.plane, record.rotation) : nullptr);
}

class AnnotationService final : public IKxAnnotationService {
 public:
  explicit AnnotationService(RSeDatabase& database) : database_(database) {}

  HRESULT AddGeneralNote(RDxComplexTemplate& component, const KxGeneralNoteRecord& record,
                         DUx3daGeneralNoteConstraint*& note) override {
    note = nullptr;
    KX_REQUIRE(Owns(component), E_INVALIDARG);
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUx3daGeneralNoteConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create General Note", [&] {
      made = fragment->Create<DUx3daGeneralNoteConstraint>();
      made->SetName(fragment->NextName(L"General Note"));
      WriteGeneralNote(*made, record);
      made->ShowInBrowser();
    }));
    note = made;
    return S_OK;
  }

  HRESULT EditGeneralNote(DUx3daGeneralNoteConstraint& note,
                          const KxGeneralNoteRecord& record) override {
    KX_REQUIRE(Owns(note), E_INVALIDARG);
    return note.Transact(kEditAnnotation, [&] { WriteGeneralNote(note, record); });
  }

  HRESULT SetAnnotationPlane(DUx3DAnnotation& annotation, const ZmGePlane& plane,
                             double rotation) override {
    KX_REQUIRE(Owns(annotation) && plane.isValid() && std::isfinite(rotation), E_INVALIDARG);
    KX_REQUIRE(annotation.GetAnnotationPlane() && annotation.GetFragment(), E_FAIL);
    return annotation.Transact(kEditAnnotation, [&] {
      annotation.SetAnnotationPlane(SharePlane(*annotation.GetFragment(), plane, rotation));
    });
  }

  HRESULT SetString(DUx3DAnnotation& annotation, const DUx3daStringState& string) override {
    KX_REQUIRE(Owns(annotation), E_INVALIDARG);
    return annotation.Transact(kEditAnnotation, [&] { annotation.SetString(string); });
  }

  HRESULT SetPlaneRotation(DUx3daOrientedPlaneConstraint& plane, double rotation) override {
    KX_REQUIRE(Owns(plane) && std::isfinite(rotation), E_INVALIDARG);
    const ZmGePlane& own = plane.GetPlane();
    const ZmGeMatrix3d turn = ZmGeMatrix3d::rotation(rotation - plane.GetRotateHorizontal(),
                                                     own.normal(), own.pointOnPlane());
    const ZmGePlane turned(own.pointOnPlane(), turn * own.xAxis(), turn * own.yAxis());
    return plane.Transact(kEditAnnotation, [&] {
      plane.SetPlane(turned);
      plane.SetRotateHorizontal(rotation);
    });
  }

  HRESULT RenameAnnotation(DUx3DAnnotation& annotation, const std::wstring& name) override {
    KX_REQUIRE(Owns(annotation) && !name.empty(), E_INVALIDARG);
    return annotation.Transact(L"Rename", [&] { annotation.SetBrowserLabel(name); });
  }

  HRESULT SetInternalName(DUx3DAnnotation& annotation, const UTxGUID& id) override {
    KX_REQUIRE(Owns(annotation), E_INVALIDARG);
    return annotation.Transact(kEditAnnotation, [&] { annotation.SetPersistentId(id); });
  }

  HRESULT SetViewState(DUx3DAnnotation& annotation, const DUx3daOccurrencePath& path,
                       bool visible) override {
    KX_REQUIRE(Owns(annotation), E_INVALIDARG);
    return annotation.Transact(L"Visibility", [&] { annotation.SetVisibleIn(path, visible); });
  }

  HRESULT ComputePointArrays(const DUx3DAnnotation& annotation,
                             std::vector<ZmGePoint3d>& leaderPoints,
                             std::vector<ZmGePoint3d>& anchorPoints) override {
    leaderPoints.clear();
    anchorPoints.clear();
    KX_REQUIRE(annotation.Database() == &database_ && !annotation.IsDeleted(), E_INVALIDARG);
    // The kinds with leaders and anchors are not kept by the host yet, and a general note has
    // neither.
    KX_REQUIRE(KxIsA<DUx3daGeneralNoteConstraint>(&annotation), E_FAIL);
    return S_OK;
  }

 private:
  bool Owns(const RSeIDed& object) const {
    return object.Database() == &database_ && !object.IsDeleted();
  }

  RSeDatabase& database_;
};

}  // namespace

HRESULT KxSeedAnnotations(KxDocumentType type, KxDocumentContent& content) {
  if (type == KxDocumentType::kPart || type == KxDocumentType::kAssembly) {
    content.annotationService = std::make_shared<AnnotationService>(content.database);
  }
  return S_OK;
}
