/*
 * Makes base features from copies of existing bodies and edits them afterwards. Each base holds a
 * stored body of its own, so what is copied is the shape and not the source body. Input is read
 * and checked before a transaction opens, and results are handed out only after it succeeds. A
 * longer edit is bracketed by BeginBaseFeatureEdit and EndBaseFeatureEdit, which share the
 * editing_ pointer and a flag kept on the feature.
 */
#include "base_feature_editor.h"

#include <optional>

#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "dsgmodel/part.h"
#include "idl/collections.h"
#include "modelquery/apart.h"
#include "platform/atl/com_ptr.h"

namespace {

constexpr wchar_t kEditBaseName[] = L"Edit Base";

bool IsBase(const RDxFeature& base) {
  return !base.IsDeleted() && KxIsA<RDxBaseFeature>(&base);
}

bool IsOutputType(LONG type) {
  return type == kBaseFeatureOutputType1 || type == kBaseFeatureOutputType2 ||
         type == kBaseFeatureOutputType3;
}

// The shape as a body's features leave it, moved; nothing when it is unknown. E_INVALIDARG for a
// placement that is no rigid motion.
HRESULT CopyOf(const RDxBody& body, const ZmGeMatrix3d& placement, std::optional<MIxShape>& copy) {
  const RDxMeasuredShape measured = body.GetMeasuredShape();
  // An unknown shape gives an empty copy and still succeeds; only a known shape that has no rigid
  // image under the placement is an error.
  copy = measured.get() ? measured.get()->RigidImage(placement) : std::nullopt;
  return measured.get() && !copy ? E_INVALIDARG : S_OK;
}

// The entities of a client's ObjectCollection, read through its members.
HRESULT ReadEntities(IUnknown* collection, std::vector<MIxENTITY>& entities) {
  const CComQIPtr<ObjectCollection> items(collection);
  KX_REQUIRE(items, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(items->get_Count(&count));
  // The collection counts its items from 1, so the last index is the count itself.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(items->get_Item(index, &item));
    const CComQIPtr<_IKxObjectSupport> support(item);
    KX_REQUIRE(support, E_INVALIDARG);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* entity = handle.Detail<MIxENTITY>();
    // Anything but a body or a face fails the whole read, and the entities read so far stay in the
    // vector.
    KX_REQUIRE(entity && (entity->Kind() == MIxKind::kBody || entity->Kind() == MIxKind::kFace),
               E_INVALIDARG);
    entities.push_back(*entity);
  }
  return S_OK;
}

// Whole bodies side by side as one; nothing for faces, or for bodies that cannot be shown apart.
std::optional<MIxShape> ShapeOf(const std::vector<MIxENTITY>& entities) {
  std::vector<RDxMeasuredShape> measured;
  std::vector<const MIxShape*> shapes;
  for (const MIxENTITY& entity : entities) {
    // One face among the bodies is enough to leave the whole result without a shape.
    if (entity.Kind() != MIxKind::kBody || !entity.Body()) {
      return std::nullopt;
    }
    measured.push_back(entity.Body()->GetMeasuredShape());
  }
  // The pointers are taken in a second pass, when the vector of measured shapes has stopped
  // growing, and that vector keeps the shapes alive until they are copied or joined.
  for (const RDxMeasuredShape& shape : measured) {
    if (!shape.get()) {
      return std::nullopt;
    }
    shapes.push_back(shape.get());
  }
  // A single body needs no joining, so its shape is copied as it is.
  if (shapes.size() == 1) {
    return *shapes.front();
  }
  return shapes.empty() ? std::nullopt : MIxJoinApart(shapes);
}

// Within a transaction: the stored body first, then the feature that holds it.
HRESULT MakeBase(RDxFragment& fragment, std::optional<MIxShape> shape, bool solid,
                 RDxFeature*& made) {
  RDxBody* stored = fragment.Create<RDxBody>(std::move(shape), solid);
  made = fragment.Create<RDxBaseFeature>();
  made->SetState(RDxBaseFeature::kStoredBody, stored);
  // The feature's stored body is also the one body that it affects.
  return made->SetAffectedBodies(std::span(&stored, 1));
}

}  // namespace

HRESULT KxBaseFeatureEditor::CreateBaseFeatureFromBody(RDxPart& part, const MIxENTITY& entity,
                                                       const RDxBody* solid,
                                                       const ZmGeMatrix3d& placement,
                                                       RDxFeature*& base) {
  base = nullptr;
  // A given solid takes precedence over the entity, whose own body is then not looked at.
  const RDxBody* from = solid ? solid : entity.Body();
  KX_REQUIRE(from && !from->IsDeleted(), E_INVALIDARG);
  RDxFragment* fragment = part.GetFragment();
  KX_REQUIRE(fragment, E_FAIL);
  std::optional<MIxShape> shape;
  KX_TRY(CopyOf(*from, placement, shape));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Base", [&]() -> HRESULT {
    // The shape may be empty here, when the source's is unknown; the base is made all the same.
    return MakeBase(*fragment, std::move(shape), from->IsSolid(), made);
  }));
  base = made;
  return S_OK;
}

HRESULT KxBaseFeatureEditor::CreateBaseFeatureFromEntities(RDxPart& part, IUnknown* entities,
                                                           LONG outputType, bool associative,
                                                           bool option, IUnknown*,
                                                           RDxFeature*& base) {
  base = nullptr;
  KX_REQUIRE(IsOutputType(outputType), E_INVALIDARG);
  std::vector<MIxENTITY> read;
  KX_TRY(ReadEntities(entities, read));
  RDxFragment* fragment = part.GetFragment();
  KX_REQUIRE(fragment, E_FAIL);
  // Faces, or bodies that cannot be joined, leave this empty, and the base is then made with a
  // stored body that has no shape.
  std::optional<MIxShape> shape = ShapeOf(read);
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Base", [&]() -> HRESULT {
    KX_TRY(MakeBase(*fragment, std::move(shape), true, made));
    // Stored as an offset from the first output type, so that kBaseFeatureOutputType1 is kept as
    // 0.
    made->SetValue(RDxBaseFeature::kOutputType,
                   static_cast<int>(outputType - kBaseFeatureOutputType1));
    made->SetValue(RDxBaseFeature::kOption, option);
    // Only the first entity's body is linked, however many were read.
    if (associative && !read.empty() && read.front().Body()) {
      made->AddAttribute<RDxAssociativeFeatureAttr>()->SetLink(read.front().Body());
    }
    return S_OK;
  }));
  base = made;
  return S_OK;
}

HRESULT KxBaseFeatureEditor::EditBaseFeatureFaces(RDxFeature& base,
                                                  const std::vector<MIxFACE>& faces) {
  KX_REQUIRE(IsBase(base), E_INVALIDARG);
  RDxFragment& fragment = *base.GetFragment();
  // Every face is checked before anything changes, so one from another fragment leaves the base as
  // it was. An empty list passes and stores an empty face set.
  for (const MIxFACE& face : faces) {
    KX_REQUIRE(face && face.Body() && face.Body()->GetFragment() == &fragment, E_INVALIDARG);
  }
  return base.Transact(kEditBaseName, [&] {
    base.SetState(RDxBaseFeature::kEditedFaces, RDxFaceSet::Create(fragment, faces));
  });
}

HRESULT KxBaseFeatureEditor::BeginBaseFeatureEdit(RDxFeature& base) {
  KX_REQUIRE(IsBase(base), E_INVALIDARG);
  KX_TRY(base.Transact(kEditBaseName, [&] { base.SetValue(RDxBaseFeature::kEditing, true); }));
  // Remembered only once the flag is stored, so that a failed transaction does not leave this base
  // as the one under edit.
  editing_ = &base;
  return S_OK;
}

HRESULT KxBaseFeatureEditor::EndBaseFeatureEdit() {
  RDxFeature* base = editing_;
  // The pointer alone is not enough: the base may have been deleted, or its flag cleared, since
  // the edit began. A flag that was never set counts as false.
  KX_REQUIRE(base && IsBase(*base) && base->GetValue(RDxBaseFeature::kEditing).value_or(false),
             E_FAIL);
  KX_TRY(base->Transact(kEditBaseName, [&] { base->SetValue(RDxBaseFeature::kEditing, false); }));
  // After a failed transaction the pointer stays, so the edit can still be ended.
  editing_ = nullptr;
  return S_OK;
}

HRESULT KxBaseFeatureEditor::ReplaceBaseFeatureBody(RDxFeature& base,
                                                    const std::vector<MIxENTITY>& bodies) {
  KX_REQUIRE(IsBase(base) && bodies.size() == 1, E_INVALIDARG);
  const MIxENTITY& entity = bodies.front();
  KX_REQUIRE(entity.Kind() == MIxKind::kBody && entity.Body(), E_INVALIDARG);
  RDxBody* stored = base.GetState(RDxBaseFeature::kStoredBody);
  // The stored body cannot serve as its own replacement.
  KX_REQUIRE(stored && stored != entity.Body(), E_INVALIDARG);
  std::optional<MIxShape> shape;
  KX_TRY(CopyOf(*entity.Body(), ZmGeMatrix3d(), shape));
  // The stored body takes the new shape in place, so the feature goes on holding the same body and
  // its state needs no change.
  return base.Transact(kEditBaseName, [&] { stored->SetShape(std::move(shape)); });
}

HRESULT KxBaseFeatureEditor::GetBaseFeatureEditBody(const RDxFeature& base, MIxBODY& body) {
  KX_REQUIRE(IsBase(base), E_INVALIDARG);
  // This is the body that the feature holds in its state, the same one that ReplaceBaseFeatureBody
  // reshapes.
  const RDxBody* stored = base.GetState(RDxBaseFeature::kStoredBody);
  KX_REQUIRE(stored, E_FAIL);
  body = stored->GetEntity();
  return S_OK;
}
