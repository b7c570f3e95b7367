/*
 * Serves a pattern's elements to automation clients and turns lists of sketch nodes into
 * automation objects. The collection asks its pattern object for the model node, lists the grid of
 * elements, and looks in a cache before it wraps one. A wrapped element finds its pattern object
 * again through the collection that owns it, so the owner chain runs element, collection, pattern.
 */
#include "sketch/patterns/elements.h"

#include <vector>

#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/pattern2.h"
#include "idl/sketch/codes.h"

HRESULT KxSketchPatternObjectBase::GetPattern(RDx2dSketchPattern*& pattern) const {
  return GetPatternAs(pattern);
}

CKxSketchPatternElement::CKxSketchPatternElement(CKxSketchPatternElements& owner,
                                                 RDx2dSketchPatternElement& element, LONG index)
    : KxAutomation(owner, &element), index_(index) {}

HRESULT CKxSketchPatternElement::get_Index(LONG* value) {
  return KxGetValue(index_, value);
}

HRESULT CKxSketchPatternElement::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(&OwnerAs<CKxSketchPatternElements>().GetOwnerPattern(), result);
}

HRESULT CKxSketchPatternElement::get_Suppressed(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDx2dSketchPatternElement* element = nullptr;
  KX_TRY(GetNode(element));
  return KxGetFlag(element->IsSuppressed(), value);
}

HRESULT CKxSketchPatternElement::put_Suppressed(VARIANT_BOOL value) {
  RDx2dSketchPatternElement* element = nullptr;
  KX_TRY(GetNode(element));
  // A nonzero value counts as true. Writing changes the explicit suppression alone, while the
  // getter reports IsSuppressed.
  return value ? element->SetExplicitlySuppressed() : element->UnsetExplicitlySuppressed();
}

CKxSketchPatternElements::CKxSketchPatternElements(KxSketchPatternObjectBase& pattern)
    : KxCollection(&pattern) {}

KxSketchPatternObjectBase& CKxSketchPatternElements::GetOwnerPattern() const {
  return OwnerAs<KxSketchPatternObjectBase>();
}

HRESULT CKxSketchPatternElements::ListItems(Entries& elements) {
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetOwnerPattern().GetPattern(pattern));
  const int columns = pattern->GetCurCount1();
  const int rows = pattern->GetCurCount2();
  // The outer loop runs over the second direction: with 3 columns and 2 rows, row 1, column 0 is
  // the fourth entry.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      RDx2dSketchPatternElement* element = pattern->GetElement(row, column);
      // A missing cell fails the whole listing; skipping it would shift the places of the elements
      // after it.
      KX_REQUIRE(element, E_FAIL);
      elements.push_back(element);
    }
  }
  return S_OK;
}

HRESULT CKxSketchPatternElements::WrapItem(RDx2dSketchPatternElement* const& element,
                                           SketchPatternElement** result) {
  CComPtr<CKxSketchPatternElement> object = elements_.Find(element);
  if (!object) {
    RDx2dSketchPattern* pattern = element->GetPattern();
    const auto& all = pattern->GetElements();
    // The index comes from the pattern's own element list, not from the order of ListItems, and
    // counts from 1: offset 3 gives Index 4.
    const auto position = std::ranges::find(all, element) - all.begin();
    object = elements_.Insert(
        element, KxNew<CKxSketchPatternElement>(*this, *element, static_cast<LONG>(position + 1)));
  }
  return KxHandOut(object, result);
}

HRESULT KxMakePatternElementObjects(const RDxNodes& geometry, CCalvoraPvtFactory* factory,
                                    ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(factory, E_INVALIDARG);
  std::vector<CComPtr<IUnknown>> objects;
  for (RDxNode* node : geometry) {
    // The slot is opened first and filled in place, so the objects keep the order of the geometry.
    CComPtr<IUnknown>& object = objects.emplace_back();
    if (auto* instance = KxMetaCast<RDxRigidSetInstance2>(node)) {
      // A block is identified by an occurrence path that holds just the block itself.
      const FBxPathedObject block(
          RDxFBxSketchOccPathObject(instance, RDxSketchOccPath({instance}), kSketchBlockObject));
      KX_TRY(factory->GetObjectFromPathedObject(block, KX_IID_AND_OUT(&object)));
    } else if (const auto* standIn = KxMetaCast<RDxRigidSetInstanceGeom2>(node)) {
      // What goes out is the geometry this node shows, not the node; with none to show, the call
      // fails.
      const RDxSketchOccGeom shown = standIn->GetSketchOccGeom();
      KX_REQUIRE(shown.GetGeometry(), E_FAIL);
      KX_TRY(
          factory->GetSketchGeometryObject(RDxIGeometry2(shown), nullptr, KX_IID_AND_OUT(&object)));
    } else {
      KX_TRY(factory->GetObjectFromRef(node, KX_IID_AND_OUT(&object)));
    }
  }
  return factory->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}
