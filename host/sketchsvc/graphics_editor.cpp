/*
 * Reads and writes the look of sketch geometry and keeps the named line types of a document.
 * Graphics and layer are stored in attributes on the geometry itself, the line types in one table
 * attribute on the root object. Reading falls back to a default value where there is no attribute,
 * while writing checks its input first and then makes the attribute as needed inside a
 * transaction.
 */
#include "graphics_editor.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

namespace {

// The named line types of a document. Their ids count on from that of the native one.
class RDxLineTypeTable : public RDxAttribute {
  RSE_OBJECT(RDxLineTypeTable, RDxAttribute);

  // An unknown id gives a default FBxLineType and not an error.
  FBxLineType Find(LONG id) const {
    const auto found = std::ranges::find(types_, id, &FBxLineType::Id);
    return found == types_.end() ? FBxLineType() : *found;
  }

  FBxLineType Make(const std::wstring& name, const std::wstring& definition, bool replace) {
    // For a new name the index is the size of the list, the place where Append will put it. With 2
    // types stored, a new one gets index 2 and the id kNativeId + 3. A redefined type keeps its
    // index and so its id, which holds only as long as entries are not removed or reordered.
    const std::size_t index = std::ranges::find(types_, name, &FBxLineType::Name) - types_.begin();
    const FBxLineType given(FBxLineType::kNativeId + 1 + static_cast<LONG>(index), name,
                            definition);
    if (index == types_.size()) {
      types_.Append(given);
    } else if (replace) {
      types_.SetAt(index, given);
    }
    // Gives what is stored: for a known name without `replace`, that is the earlier definition and
    // not the one passed in.
    return types_[index];
  }

 private:
  RSeList<FBxLineType> types_{this};
};

RSE_DEFINE_OBJECT(RDxLineTypeTable);

}  // namespace

RDxGraphicsRecord KxSketchGraphicsEditor::ReadGraphics(const RDxGeometry2& geometry) {
  const auto* attribute = KxFindAttribute<RDxGeom2GraphicsAttr>(&geometry);
  return attribute ? attribute->GetRecord() : RDxGraphicsRecord();
}

HRESULT KxSketchGraphicsEditor::WriteGraphics(RDxGeometry2& geometry,
                                              const RDxGraphicsRecord& record) {
  // Each edit sets one of them, which a refusal leaves to the property that is put to name.
  using enum KxArgumentFault;
  KX_REQUIRE(std::isfinite(record.lineWeight), KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  // Tested ahead of the range, because infinity would pass `> 0` and NaN would be reported as out
  // of range.
  KX_REQUIRE(std::isfinite(record.lineScale), KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  KX_REQUIRE(record.lineScale > 0, KxRefuseArgument(E_INVALIDARG, {}, kOutOfRange, L"above 0"));
  KX_REQUIRE(!record.color || std::isfinite(record.color->opacity),
             KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));

  RDxGraphicsRecord stored = record;
  // The id counts only for a named line type. For other types it is cleared in the copy, so that
  // no leftover id is stored.
  if (stored.lineType != kNamedLineType) {
    stored.lineTypeId = 0;
  }
  return geometry.Transact(L"Edit Sketch Graphics", [&] {
    KxEnsureAttribute<RDxGeom2GraphicsAttr>(geometry)->SetRecord(stored);
  });
}

HRESULT KxSketchGraphicsEditor::SetLayer(RDxGeometry2& geometry, RDxLayer* layer) {
  KX_REQUIRE(layer, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  // Keeps geometry from referring to a layer that lives in another database.
  KX_REQUIRE(layer->Database() == geometry.Database(),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  return geometry.Transact(L"Change Layer", [&] {
    KxEnsureAttribute<RDxObjectStyleAttribute>(geometry)->SetLayer(layer);
  });
}

// This host draws nothing, so its display is never behind.
HRESULT KxSketchGraphicsEditor::RefreshSketch(RDxPlanarSketch& sketch) {
  return sketch.IsDeleted() ? E_FAIL : S_OK;
}

HRESULT KxSketchGraphicsEditor::MakeLineType(const std::wstring& name,
                                             const std::wstring& definition, bool replace,
                                             FBxLineType& lineType) {
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  RDxObject* root = Root();
  KX_REQUIRE(root, E_FAIL);
  return root->Transact(L"Define Line Type", [&] {
    // The table is made when the first line type is defined; until then GetLineType gives its
    // default.
    lineType = KxEnsureAttribute<RDxLineTypeTable>(*root)->Make(name, definition, replace);
  });
}

FBxLineType KxSketchGraphicsEditor::GetLineType(LONG id) {
  const auto* table = KxFindAttribute<RDxLineTypeTable>(Root());
  return table ? table->Find(id) : FBxLineType();
}

RDxObject* KxSketchGraphicsEditor::Root() const {
  // Looked up at each call and not kept. It is null when the root is not an RDxObject, which
  // MakeLineType answers with E_FAIL.
  return KxMetaCast<RDxObject>(database_.Segment().GetRoot());
}
