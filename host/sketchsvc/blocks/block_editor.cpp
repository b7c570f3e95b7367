/*
 * Creates, copies and deletes sketch block definitions, and places and changes their instances.
 * Arguments are checked first, mostly with a refusal that names the argument, and the change then
 * runs in one transaction of the fragment, definition, sketch or instance concerned. Both ways of
 * inserting a block meet in Place, after MayShow has ruled out a definition that would end up
 * inside itself. Operations that get an occurrence path act on its last instance, except
 * ApplyBlockPathOperation, which touches the whole path.
 */
#include "block_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/point2.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_ptr.h"
#include "sketchsvc/sketches/geometry_copier.h"

namespace {

// Both bounds are themselves accepted by SetBlockMode, so 0xF901, 0xF902 and 0xF903 pass and
// 0xF904 is refused.
constexpr LONG kFirstBlockMode = 0xF901;
constexpr LONG kLastBlockMode = 0xF903;

// Gets from a COM object to the model node behind it. Null comes back for a null object, for one
// without _IKxObjectSupport, and for one whose handle cannot be had; callers also take null to
// mean a node of another kind.
template <class Kind>
Kind* NodeOfObject(IUnknown* object) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KxObjectHandle handle;
  if (!support || FAILED(support->GetObject(&handle))) {
    return nullptr;
  }
  return handle.As<Kind>();
}

// A definition may be shown by any sketch that it does not show itself.
bool MayShow(const RDxPlanarSketch& sketch, const RDxSketchRigidSetDef& definition) {
  // If A already shows B, placing A in B would make each contain the other without end. The
  // database test comes first and keeps a definition from being shown in another document.
  return definition.Database() == sketch.Database() && !definition.Shows(sketch);
}

// Adds the instance and names it, with the definition's name and a colon as the stem: a definition
// "Bolt" gives the stem "Bolt:". It opens no transaction, so callers must be inside one.
RDxRigidSetInstance2* Place(RDxSketchRigidSetDef& definition, RDxPlanarSketch& sketch,
                            const ZmGeMatrix2d& transform) {
  auto* instance = sketch.Add<RDxRigidSetInstance2>(&definition, transform);
  instance->SetName(sketch.GetFragment()->NextName(definition.GetName() + L":"));
  return instance;
}

}  // namespace

// IsValidName alone decides whether the name will do. Only after it has said no is the empty name
// told apart, so that the caller learns whether the name is missing or breaks a rule. `argument`
// is the name that the refusal reports.
HRESULT KxRequireFreeBlockName(const RDxFragment& fragment, const std::wstring& name,
                               std::wstring_view argument, const RDxSketchRigidSetDef* renamed) {
  if (RDxSketchRigidSetDef::IsValidName(fragment, name, renamed)) {
    return S_OK;
  }
  if (name.empty()) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty);
  }
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange,
                          L"none of \\/:*?\"<>|, no space at either end, and no other block "
                          L"definition's name");
}

// The insert point becomes a real point within the new definition's own geometry, not a bare
// coordinate kept beside it. InsertBlock later reads its position to line blocks up.
HRESULT KxSketchBlockEditor::AddDefinition(RDxFragment& fragment, const std::wstring& name,
                                           const ZmGePoint2d& insertPoint,
                                           RDxSketchRigidSetDef*& definition) {
  KX_TRY(KxRequireFreeBlockName(fragment, name));
  KX_REQUIRE(insertPoint.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"insertPoint", KxArgumentFault::kNotFinite));
  return fragment.Transact(L"Sketch Block Definition", [&] {
    definition = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(fragment);
    definition->SetName(name);
    definition->SetInsertPoint(definition->Add<RDxPoint2>(insertPoint));
    definition->ShowInBrowser();
  });
}

// The copy lands in the same fragment as its original, so it needs a name of its own that is still
// free.
HRESULT KxSketchBlockEditor::CopyDefinition(RDxSketchRigidSetDef& definition,
                                            const std::wstring& name, RDxSketchRigidSetDef*& copy) {
  RDxFragment& fragment = *definition.GetFragment();
  KX_TRY(KxRequireFreeBlockName(fragment, name));
  const RDxPoint2* insertPoint = definition.GetInsertPoint();
  // Checked before the transaction because the copying below reads the position of this point
  // without a further test.
  KX_REQUIRE(insertPoint, E_FAIL);
  return fragment.Transact(L"Copy Sketch Block Definition", [&] {
    copy = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(fragment);
    copy->SetName(name);
    copy->SetDescription(definition.GetDescription());
    copy->SetInsertPointState(definition.GetInsertPointState());
    copy->SetInsertPoint(copy->Add<RDxPoint2>(insertPoint->GetPosition()));
    RDxGeometries2 originals;
    for (RDxGeometry2* geometry : definition.GetGeometries().Items()) {
      // The copy has just been given its own insert point, so the original one is left out here;
      // otherwise the copy would hold two points at that place.
      if (geometry != insertPoint) {
        originals.push_back(geometry);
      }
    }
    KxGeometryCopier(*copy).CopyAll(originals);
    copy->ShowInBrowser();
  });
}

// Refused with E_FAIL while any instance remains, since an instance gets its shape from the
// definition.
HRESULT KxSketchBlockEditor::DeleteDefinition(RDxSketchRigidSetDef& definition) {
  KX_REQUIRE(definition.GetInstances().empty(), E_FAIL);
  return definition.Delete();
}

HRESULT KxSketchBlockEditor::SetInsertPointState(RDxSketchRigidSetDef& definition, bool state) {
  return definition.Transact(L"Edit Sketch Block Definition",
                             [&] { definition.SetInsertPointState(state); });
}

HRESULT KxSketchBlockEditor::SetDescription(RDxSketchRigidSetDef& definition,
                                            const std::wstring& description) {
  return definition.Transact(L"Edit Sketch Block Definition",
                             [&] { definition.SetDescription(description); });
}

// The offset moves the definition's origin, not its insert point: with an insert point at (2, 1)
// and an offset of (10, 0), the insert point shows up at (12, 1). There is no turn or scale.
HRESULT KxSketchBlockEditor::InsertDefinition(RDxSketchRigidSetDef& definition,
                                              RDxPlanarSketch& sketch, const ZmGeVector2d& offset,
                                              RDxRigidSetInstance2*& instance) {
  KX_REQUIRE(MayShow(sketch, definition),
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                              L"a definition that this sketch may show"));
  KX_REQUIRE(offset.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kNotFinite));
  return sketch.Transact(L"Insert Sketch Block", [&] {
    instance = Place(definition, sketch, ZmGeMatrix2d::translation(offset));
  });
}

// Places a definition in the manner of an existing block, the pattern, taking over its turn and
// scale. The new block's insert point goes to `position`, or with `noPosition` to where the
// pattern's own insert point lies. Both objects come from the caller as bare COM pointers, so
// their kinds are checked here, and the pattern must be in this very sketch.
HRESULT KxSketchBlockEditor::InsertBlock(IUnknown* definitionObject, RDxPlanarSketch& sketch,
                                         bool noPosition, IUnknown* patternObject,
                                         const ZmGePoint2d& position,
                                         RDxRigidSetInstance2*& instance) {
  auto* definition = NodeOfObject<RDxSketchRigidSetDef>(definitionObject);
  const auto* pattern = NodeOfObject<RDxRigidSetInstance2>(patternObject);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                                          L"a block definition"));
  KX_REQUIRE(pattern && pattern->GetPlanarSketch() == &sketch && pattern->GetDefinition(),
             KxRefuseArgument(E_INVALIDARG, L"pattern", KxArgumentFault::kWrongKind,
                              L"a block of this sketch"));
  KX_REQUIRE(MayShow(sketch, *definition),
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                              L"a definition that this sketch may show"));
  KX_REQUIRE(definition->GetInsertPoint() && pattern->GetDefinition()->GetInsertPoint(), E_FAIL);
  // Holds with `noPosition` too, so a caller must pass a finite position even when it is not used.
  KX_REQUIRE(position.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kNotFinite));

  const ZmGeMatrix2d& placement = pattern->GetInstanceTransform();
  const ZmGePoint2d target =
      noPosition ? placement * pattern->GetDefinition()->GetInsertPoint()->GetPosition() : position;
  // Example: the pattern turns by 90 degrees and moves by (10, 0), and its insert point (1, 0)
  // gives the target (10, 1). If the new definition's insert point is (2, 0), the turn alone takes
  // it to (0, 2), so the origin becomes (10, 1) - (0, 2) = (10, -1).
  ZmGeMatrix2d transform = placement;
  // Clears the move, so that the product below is only the turned and scaled insert point. Left
  // in, the pattern's move would be subtracted along with it.
  transform.setOrigin(ZmGePoint2d::kOrigin);
  transform.setOrigin(target -
                      (transform * definition->GetInsertPoint()->GetPosition()).fromOrigin());
  return sketch.Transact(L"Insert Sketch Block",
                         [&] { instance = Place(*definition, sketch, transform); });
}

// Moves the last instance of the path, the one that the path leads to. The new transform replaces
// the old one and is not combined with it.
HRESULT KxSketchBlockEditor::SetInstanceTransform(const RDxSketchOccPath& path,
                                                  const ZmGeMatrix2d& transform) {
  RDxRigidSetInstance2* instance = path.IsValid() ? path.At(path.size() - 1) : nullptr;
  KX_REQUIRE(instance, E_FAIL);
  // A singular transform, such as a scale of 0, would flatten the block and could not be inverted
  // to get back from sketch to block coordinates.
  KX_REQUIRE(transform.isFinite() && !transform.isSingular(),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                              L"finite, and one that can be undone"));
  return instance->Transact(L"Move Sketch Block",
                            [&] { instance->SetInstanceTransform(transform); });
}

// Only an empty name is refused; unlike a definition's name, it is not compared here with other
// names.
HRESULT KxSketchBlockEditor::RenameInstance(RDxRigidSetInstance2& instance,
                                            const std::wstring& name) {
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  return instance.Transact(L"Rename Sketch Block", [&] { instance.SetName(name); });
}

HRESULT KxSketchBlockEditor::SetInstanceVisible(RDxRigidSetInstance2& instance, bool visible) {
  return instance.Transact(L"Edit Sketch Block", [&] { instance.SetSceneVisible(visible); });
}

HRESULT KxSketchBlockEditor::SetBlockMode(LONG mode, RDxRigidSetInstance2& instance) {
  KX_REQUIRE(mode >= kFirstBlockMode && mode <= kLastBlockMode,
             KxRefuseArgument(E_INVALIDARG, L"BlockMode", KxArgumentFault::kUnknownCode));
  return instance.Transact(L"Edit Sketch Block", [&] { instance.SetBlockMode(mode); });
}

// The present state is read inside the transaction and turned over, so two calls in a row bring
// back the first state.
HRESULT KxSketchBlockEditor::ToggleBlockState(const RDxSketchOccPath& path) {
  RDxRigidSetInstance2* instance = path.IsValid() ? path.At(path.size() - 1) : nullptr;
  KX_REQUIRE(instance, E_FAIL);
  return instance->Transact(L"Edit Sketch Block",
                            [&] { instance->SetBlockState(!instance->GetBlockState()); });
}

// Changes no property of the instance: touching it is the whole operation.
HRESULT KxSketchBlockEditor::ApplyBlockOperation(RDxRigidSetInstance2& instance) {
  return instance.Transact(L"Update Sketch Block", [&] { instance.Touch(); });
}

// `block` serves only to show that the caller's object stands for a block reached through a path;
// the work is done on `path`.
HRESULT KxSketchBlockEditor::ApplyBlockPathOperation(const FBxPathedObject& block,
                                                     const RDxSketchOccPath& path) {
  KX_REQUIRE(path.IsValid() && !path.empty(), E_FAIL);
  KX_REQUIRE(block.As<RDxFBxSketchOccPathObject>(), E_INVALIDARG);
  // One transaction, opened on the first instance, covers the whole path, and the instances are
  // touched from the first to the last.
  return path.At(0)->Transact(L"Update Sketch Block", [&] {
    for (std::size_t index = 0; index < path.size(); ++index) {
      path.At(index)->Touch();
    }
  });
}
