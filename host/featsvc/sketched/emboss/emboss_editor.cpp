/*
 * Creates emboss features from a profile and edits them. CheckShape judges a whole KxEmbossShape
 * before a transaction opens, and Shape then writes it inside one, for creation and redefinition
 * alike. An emboss from the sketch plane has a depth parameter of its own, may run to both sides
 * and takes no wrap face; raised and sunken ones share the other depth and may wrap. The narrower
 * setters keep to these same limits.
 */
#include "emboss_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "basekit/messages.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "geomlibx/surfaces.h"
#include "idl/features/extents.h"

namespace {

constexpr wchar_t kEditEmbossName[] = L"Edit Emboss";

bool IsEmboss(const RDxFeature& emboss) {
  return emboss.GetTemplateGUID() == RDxEmboss::g_guid;
}

bool IsWrappable(const MIxFACE& face) {
  // The round surface may be null, and one that is not a cone is refused.
  const ZmGeRoundSurface* round = face.RoundSurface();
  return face.Plane() || (round && round->type() == ZmGeEntityKind::kCone);
}

// E_INVALIDARG for a shape that the fragment's emboss cannot take, saying why.
HRESULT CheckShape(const RDxFragment& fragment, const KxEmbossShape& shape) {
  const bool fromSketchPlane = shape.type == kSketchPlaneEmboss;
  KX_REQUIRE(fromSketchPlane || shape.type == kRaisedEmboss || shape.type == kSunkenEmboss,
             KxFailBecause(E_INVALIDARG, L"an emboss is of no such type"));
  // Symmetric is known only to an emboss from the sketch plane: with kRaisedEmboss it is refused
  // as an unknown code.
  const bool knownDirection = shape.direction == kDefaultExtentDirection ||
                              shape.direction == kReversedExtentDirection ||
                              (fromSketchPlane && shape.direction == kSymmetricExtentDirection);
  KX_REQUIRE(knownDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  // The wrap face is optional, and the tests below read its body, so an empty one leaves here.
  if (!shape.wrapFace) {
    return S_OK;
  }
  KX_REQUIRE(!fromSketchPlane && IsWrappable(shape.wrapFace),
             KxRefuseArgument(E_INVALIDARG, L"wrapFace", KxArgumentFault::kWrongKind,
                              L"a planar or conical face"));
  KX_REQUIRE(shape.wrapFace.Body()->GetFragment() == &fragment,
             KxRefuseArgument(E_INVALIDARG, L"wrapFace", KxArgumentFault::kOtherDocument));
  return S_OK;
}

void SetDirection(RDxFeature& emboss, LONG direction) {
  // Both flags are written each time, so nothing of the former direction remains: symmetric gives
  // true and false, reversed gives false and true, default gives false twice.
  emboss.SetValue(RDxEmboss::kBothSides, direction == kSymmetricExtentDirection);
  emboss.SetValue(RDxEmboss::kReversed, direction == kReversedExtentDirection);
}

void SetWrapFace(RDxFeature& emboss, const MIxFACE& face) {
  // The flag and the face set change together; an empty face turns wrapping off and drops the
  // stored set.
  emboss.SetValue(RDxEmboss::kWrapsToFace, static_cast<bool>(face));
  if (face) {
    const MIxFACE faces[] = {face};
    emboss.SetState(RDxEmboss::kWrapFace, RDxFaceSet::Create(*emboss.GetFragment(), faces));
  } else {
    emboss.ClearState(RDxEmboss::kWrapFace);
  }
}

// Within a transaction. The depth of one kind is dropped when it becomes the other.
HRESULT Shape(RDxFeature& emboss, const KxEmbossShape& shape) {
  const bool fromSketchPlane = shape.type == kSketchPlaneEmboss;
  emboss.SetValue(RDxEmboss::kFromSketchPlane, fromSketchPlane);
  emboss.ClearState(fromSketchPlane ? RDxEmboss::kDepth : RDxEmboss::kSketchPlaneDepth);
  KX_TRY(emboss.SetParameter(fromSketchPlane ? RDxEmboss::kSketchPlaneDepth : RDxEmboss::kDepth,
                             shape.depth.Input(), RDxUnitKind::kLength));
  SetDirection(emboss, shape.direction);
  SetWrapFace(emboss, shape.wrapFace);
  // Without a taper the parameter is not touched, so an existing emboss keeps the one it has.
  if (shape.taper) {
    KX_TRY(emboss.SetParameter(RDxEmboss::kTaper, *shape.taper, RDxUnitKind::kAngle));
  }
  // Only a sunken emboss cuts. A raised one joins, and so does one from the sketch plane.
  return emboss.SetOperation(shape.type == kSunkenEmboss ? kCutOperation : kJoinOperation);
}

RDxProfile* ProfileIn(const RDxFragment& fragment, RSeIDed* profile) {
  // Null for an object that is not a profile as well as for a profile of another fragment.
  auto* closed = KxMetaCast<RDxProfile>(profile);
  return closed && closed->GetFragment() == &fragment ? closed : nullptr;
}

}  // namespace

HRESULT KxEmbossEditor::CreateEmboss(RSeIDed* profile, const KxEmbossShape& shape,
                                     RDxFeature*& emboss) {
  emboss = nullptr;
  auto* closed = KxMetaCast<RDxProfile>(profile);
  KX_REQUIRE(closed, E_INVALIDARG);
  // The profile decides where the emboss is made, so CheckShape measures the wrap face against the
  // profile's fragment.
  RDxFragment& fragment = *closed->GetFragment();
  KX_REQUIRE(KxIsA<RDxPart>(fragment.GetContainer()),
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kWrongKind,
                              L"a profile of a part"));
  KX_TRY(CheckShape(fragment, shape));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Emboss", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(RDxEmboss::kTemplate);
    made->SetState(RDxEmboss::kProfile, closed);
    // A new emboss starts with the default appearance name from the message table;
    // SetEmbossStyleName replaces it.
    made->SetValue(RDxEmboss::kAppearanceName,
                   std::wstring(UTxUtil::LoadUTxMessage(UTxMessageId::kDefaultAppearanceName)));
    return Shape(*made, shape);
  }));
  emboss = made;
  return S_OK;
}

HRESULT KxEmbossEditor::RedefineEmboss(RDxFeature& emboss, const KxEmbossShape& shape) {
  // A taper can be given only at creation. Refusing it here means that Shape leaves the stored one
  // alone.
  KX_REQUIRE(IsEmboss(emboss) && !shape.taper, E_INVALIDARG);
  KX_TRY(CheckShape(*emboss.GetFragment(), shape));
  return emboss.Transact(kEditEmbossName, [&] { return Shape(emboss, shape); });
}

HRESULT KxEmbossEditor::SetEmbossDirection(RDxFeature& emboss, LONG direction) {
  KX_REQUIRE(IsEmboss(emboss), E_INVALIDARG);
  const bool fromSketchPlane = emboss.GetValue(RDxEmboss::kFromSketchPlane).value_or(false);
  KxEmbossShape shape;
  // CheckShape treats raised and sunken alike when it tests the direction, so raised serves for
  // both and the stored operation need not be read.
  shape.type = fromSketchPlane ? kSketchPlaneEmboss : kRaisedEmboss;
  shape.direction = direction;
  KX_TRY(CheckShape(*emboss.GetFragment(), shape));
  return emboss.Transact(kEditEmbossName, [&] { SetDirection(emboss, direction); });
}

HRESULT KxEmbossEditor::SetEmbossProfile(RDxFeature& emboss, RSeIDed* profile) {
  RDxProfile* closed = ProfileIn(*emboss.GetFragment(), profile);
  KX_REQUIRE(IsEmboss(emboss) && closed, E_INVALIDARG);
  return emboss.Transact(kEditEmbossName, [&] { emboss.SetState(RDxEmboss::kProfile, closed); });
}

HRESULT KxEmbossEditor::SetEmbossWrapFace(RDxFeature& emboss, const MIxFACE& face) {
  KX_REQUIRE(IsEmboss(emboss) && face, E_INVALIDARG);
  // The face may be fine, but this kind of emboss cannot wrap, hence E_FAIL rather than
  // E_INVALIDARG. An empty face was refused above; RedefineEmboss with an empty wrapFace is the
  // way to stop wrapping.
  KX_REQUIRE(!emboss.GetValue(RDxEmboss::kFromSketchPlane).value_or(false), E_FAIL);
  KX_REQUIRE(IsWrappable(face),
             KxRefuseArgument(E_INVALIDARG, L"WrapFace", KxArgumentFault::kWrongKind,
                              L"a planar or conical face"));
  KX_REQUIRE(face.Body()->GetFragment() == emboss.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"WrapFace", KxArgumentFault::kOtherDocument));
  return emboss.Transact(kEditEmbossName, [&] { SetWrapFace(emboss, face); });
}

HRESULT KxEmbossEditor::SetEmbossStyleName(RDxFeature& emboss, const std::wstring& name) {
  KX_REQUIRE(IsEmboss(emboss), E_INVALIDARG);
  // The name is stored as given, without a check that an appearance of that name exists.
  return emboss.Transact(kEditEmbossName,
                         [&] { emboss.SetValue(RDxEmboss::kAppearanceName, name); });
}
