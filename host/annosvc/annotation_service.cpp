#include "annosvc/annotation_service.h"

#include <cmath>

#include "annosvc/seed.h"
#include "apikit/early_return.h"
#include "geomlib/matrix.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kEditAnnotation[] = L"Edit Annotation";
constexpr wchar_t kEditLeader[] = L"Edit Leader";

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

  HRESULT AddCompositeAnnotation(DUx3DAnnotation& base,
                                 const std::vector<DUx3DAnnotation*>& children,
                                 const std::wstring& clientId,
                                 DUx3DCompositeAnnotation*& composite) override {
    composite = nullptr;
    KX_REQUIRE(CanGroup(nullptr, base, children), E_INVALIDARG);
    RDxFragment* fragment = base.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUx3DCompositeAnnotation* made = nullptr;
    KX_TRY(base.Transact(L"Create Composite Annotation", [&] {
      made = fragment->Create<DUx3DCompositeAnnotation>();
      made->SetName(fragment->NextName(L"Composite Annotation"));
      made->SetClientID(clientId);
      made->Regroup(base, children);
      made->ShowInBrowser();
    }));
    composite = made;
    return S_OK;
  }

  HRESULT RegroupCompositeAnnotation(DUx3DCompositeAnnotation& composite, DUx3DAnnotation& base,
                                     const std::vector<DUx3DAnnotation*>& children) override {
    KX_REQUIRE(Owns(composite) && CanGroup(&composite, base, children), E_INVALIDARG);
    return composite.Transact(kEditAnnotation, [&] { composite.Regroup(base, children); });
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

  HRESULT MoveLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node,
                         const ZmGePoint3d& position) override {
    KX_REQUIRE(IsLeaderNodeOf(symbol, node), E_INVALIDARG);
    return symbol.Transact(kEditLeader, [&] { node.SetPosition(position); });
  }

  HRESULT InsertLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node, DUxLeaderNode& child,
                           const ZmGePoint3d& position, DUxLeaderNode*& inserted) override {
    inserted = nullptr;
    KX_REQUIRE(
        IsLeaderNodeOf(symbol, node) && IsLeaderNodeOf(symbol, child) && child.GetParent() == &node,
        E_INVALIDARG);
    RDxFragment* fragment = symbol.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUxLeaderNode* made = nullptr;
    KX_TRY(symbol.Transact(kEditLeader, [&] {
      made = fragment->Create<DUxLeaderNode>();
      made->SetPosition(position);
      made->SetParent(&node);
      node.GetTree()->AddNode(*made);
      child.SetParent(made);
    }));
    inserted = made;
    return S_OK;
  }

  HRESULT DeleteLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node, bool keepChildren) override {
    KX_REQUIRE(IsLeaderNodeOf(symbol, node) && node.GetParent(), E_INVALIDARG);
    return symbol.Transact(kEditLeader, [&] {
      RDxNodes deleted;
      TakeOut(node, keepChildren, deleted);
      return RDxFragment::DeleteNodes(deleted);
    });
  }

  HRESULT SetLeaderArrowType(DUx3DSymbol& symbol, int type) override {
    KX_REQUIRE(Owns(symbol) && symbol.GetNumLeaders() > 0, E_INVALIDARG);
    KX_REQUIRE(type >= kFirstLeaderArrowType && type <= kLastLeaderArrowType, E_INVALIDARG);
    return symbol.Transact(kEditLeader, [&] {
      for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
        symbol.GetLeader(index)->SetArrowType(type);
      }
    });
  }

 private:
  bool IsLeaderNodeOf(const DUx3DSymbol& symbol, const DUxLeaderNode& node) const {
    if (!Owns(symbol) || !Owns(node)) {
      return false;
    }
    for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
      if (symbol.GetLeader(index) == node.GetTree()) {
        return true;
      }
    }
    return false;
  }

  // Takes the node out of its leader, with its subtree or handing its children to its parent.
  static void TakeOut(DUxLeaderNode& node, bool keepChildren, RDxNodes& deleted) {
    for (DUxLeaderNode* child : node.GetChildren()) {
      if (keepChildren) {
        child->SetParent(node.GetParent());
      } else {
        TakeOut(*child, false, deleted);
      }
    }
    node.GetTree()->RemoveNode(node);
    deleted.push_back(&node);
  }

  // Whether the annotations, each once, may stand in the composite (null for a new one).
  bool CanGroup(const DUx3DCompositeAnnotation* composite, DUx3DAnnotation& base,
                const std::vector<DUx3DAnnotation*>& children) const {
    std::vector<const DUx3DAnnotation*> seen;
    const auto fits = [&](const DUx3DAnnotation* member) {
      if (!member || !Owns(*member) || member->GetFragment() != base.GetFragment() ||
          KxIsA<DUx3DCompositeAnnotation>(member)) {
        return false;
      }
      for (const DUx3DAnnotation* earlier : seen) {
        if (earlier == member) {
          return false;
        }
      }
      seen.push_back(member);
      const DUx3DAnnotation* holder = member->IsCompositeMember();
      return !holder || holder == composite;
    };
    if (!fits(&base)) {
      return false;
    }
    for (const DUx3DAnnotation* child : children) {
      if (!fits(child)) {
        return false;
      }
    }
    return true;
  }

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
