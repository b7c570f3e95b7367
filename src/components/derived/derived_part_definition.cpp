/*
 * Holds the choices for one derived part in a derivation node that it owns: what to bring from the
 * source, how to form the bodies and how to place them. Properties read and write the node's tree,
 * and a stamp of the target's transaction guards it against use after the part has changed. Some
 * puts keep a value they cannot use, which is refused only on applying.
 * KxPrepareDerivedPartDefinition then runs CheckApplicable, ComposeTransformation and
 * get_DeriveStyle in that order and lends out the node. Consuming the definition takes the node
 * away, after which calls that need it fail.
 */
#include "components/derived/derived_part_definition.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "compmodel/derived_operations.h"
#include "compmodel/design_view_util.h"
#include "components/derived/derived_part_components.h"
#include "components/derived/derived_part_entities.h"
#include "components/hub/reference_components.h"
#include "core/own_object.h"
#include "core/transient.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "platform/atl/com_bstr.h"

namespace {

// The least scale, and the least length of a matrix row or an axis.
constexpr double kResolution = 1e-6;

// Pairs a state of the tree with its API code; the one table is read in both directions, by
// OptionOfState and StateOfOption.
struct StateCode {
  int state;
  DerivedComponentOptionEnum option;
};

// Mixed has a row so that it can be reported, but HasState and StateOfOption pass over it, so it
// cannot be set by code.
constexpr StateCode kStateCodes[] = {
    {KxDerivedState::kMixed, kDerivedIncludeMixed},
    {KxDerivedState::kIncluded, kDerivedIncludeAll},
    {KxDerivedState::kExcluded, kDerivedExcludeAll},
    {KxDerivedState::kEnvelope, kDerivedIncludeAsEnvelope},
    {KxDerivedState::kReference, kDerivedIncludeAsReference},
};

DerivedComponentOptionEnum OptionOfState(int state) {
  for (const StateCode& code : kStateCodes) {
    // The mask drops the bits beside the state proper, so a state that carries further flags still
    // finds its row. One without a row reads as excluded.
    if (code.state == (state & KxDerivedState::kMask))
      return code.option;
  }
  return kDerivedExcludeAll;
}

// Whether a code but mixed has a state.
bool HasState(LONG option) {
  // Needed beside StateOfOption, whose answer of excluded cannot tell a real exclude-all from a
  // code it does not know.
  return std::ranges::any_of(kStateCodes, [&](const StateCode& code) {
    return code.option == option && code.state != KxDerivedState::kMixed;
  });
}

// Every code but mixed has a state; an unknown one excludes.
int StateOfOption(LONG option) {
  for (const StateCode& code : kStateCodes) {
    if (code.option == option && code.state != KxDerivedState::kMixed)
      return code.state;
  }
  return KxDerivedState::kExcluded;
}

// A property that includes or excludes a folder by a code. The bodies take every state; the
// others are included by `included` and excluded by any other code, as the puts' rule gives.
struct InclusionProperty {
  // The name that CheckApplicable puts into its refusal.
  const wchar_t* name;
  int folder;
  bool everyState;
  // False lets the put work after the target has changed; the getters of the same properties pass
  // Stamp::kUntested to match.
  bool stampTested;
};

// PutInclusion finds its row by casting an Inclusion value, and untakenCodes_ runs parallel to the
// table, so the rows must keep the order of that enumeration.
constexpr InclusionProperty kInclusionProperties[] = {
    {L"DerivedObjectsInclusion", KxDerivedFolder::kObjects, false, true},
    {L"BodiesInclusion", KxDerivedFolder::kBodies, true, true},
    {L"qBindDefinitionsInclusion", KxDerivedFolder::kInterfaces, false, true},
    {L"SketchesInclusion", KxDerivedFolder::kSketches, false, true},
    {L"Folder9Inclusion", KxDerivedFolder::kOthers, false, true},
    {L"Sketches3DInclusion", KxDerivedFolder::kSketches3d, false, false},
    {L"SketchBlockDefinitionsInclusion", KxDerivedFolder::kBlockDefinitions, false, false},
};

// What CheckApplicable accepts of a style set by hand, since put_DeriveStyle takes any number.
constexpr DerivedComponentStyleEnum kDeriveStyles[] = {
    kDeriveAsSingleBodyWithSeams,
    kDeriveAsSingleBodyNoSeams,
    kDeriveAsMultipleBodies,
    kDeriveAsWorkSurface,
};

// The scales that `ScaleFactor` takes, which every other road of the definition keeps to.
constexpr double kLargestScale = 1000;
// Shown to the caller in refusals, so it must follow the bounds that IsScaleInRange tests.
constexpr wchar_t kScaleRange[] = L"above 0.000001 and at most 1000";

bool IsScaleInRange(double factor) {
  // The lower bound is strict, so 0.000001 itself is refused. The upper one allows for rounding:
  // 1000.0000005 still passes and 1000.00001 does not. A NaN fails the first comparison and is out
  // of range.
  return factor > kResolution && !(factor - kLargestScale > kResolution);
}

struct MirrorCode {
  int code;
  DerivedPartMirrorPlaneEnum plane;
};

// Read by code and by plane. A stored mirror can also be 4, from SetTransformMatrix, which has no
// row because it names no plane.
constexpr MirrorCode kMirrorCodes[] = {
    {0, kDerivedMirrorPlaneNone},
    {1, kDerivedMirrorPlaneXY},
    {2, kDerivedMirrorPlaneYZ},
    {3, kDerivedMirrorPlaneZX},
};

int IncludedState(VARIANT_BOOL include) {
  // Any nonzero value counts as true, so a caller that passes 1 instead of VARIANT_TRUE, which is
  // -1, is understood.
  return include != VARIANT_FALSE ? KxDerivedState::kIncluded : KxDerivedState::kExcluded;
}

// A name that stands for the master is kept as the empty name.
std::wstring UpdateMasterName(BSTR name, const wchar_t* master) {
  std::wstring text(BstrView(name));
  // The way back differs: get_LevelOfDetail turns the empty name into the master's again, while
  // get_DesignViewRepresentation hands it out empty.
  return text == master ? std::wstring() : text;
}

}  // namespace

// Takes over the node and remembers the state of the target at this moment, so a definition is
// good only until the part's next transaction.
CKxDerivedPartDefinition::CKxDerivedPartDefinition(CKxDerivedPartComponents& owner,
                                                   std::unique_ptr<KxDerivationNode> node,
                                                   DerivedPartComponent* component)
    : KxObject(KxOwner(owner)), node_(std::move(node)), component_(component) {
  const RDxPart* target = node_ ? node_->target.get() : nullptr;
  // With no target or no database the stamp is 0, which cannot pass for a match, because IsCurrent
  // asks for both before it compares.
  stamp_ = target && target->Database() ? target->Database()->TransactionId() : 0;
}

CKxDerivedPartDefinition::~CKxDerivedPartDefinition() = default;

bool CKxDerivedPartDefinition::IsCurrent() const {
  const RDxPart* target = node_ ? node_->target.get() : nullptr;
  // Made at transaction 41, the definition stops being current as soon as the target's database
  // stands at 42, whatever that transaction changed.
  return target && target->Database() && target->Database()->TransactionId() == stamp_;
}

// Turns a failed IsCurrent into the most telling reason. The reasons are looked for only after
// that test fails, so a closed source alone, with the target unchanged, does not fail here.
HRESULT CKxDerivedPartDefinition::Current() const {
  if (IsCurrent())
    return S_OK;
  // Closed documents are named before the general message, whose advice to ask for a new
  // definition would not help with them.
  KX_REQUIRE(!node_ || !node_->target.IsClosed(), KxFailClosed());
  KX_REQUIRE(!node_ || !node_->source.IsClosed(),
             KxFailBecause(E_FAIL, L"the source's document is closed"));
  return KxFailBecause(E_FAIL,
                       L"the definition is out of date: the part has changed since it "
                       L"was made, so a new one must be asked for");
}

HRESULT CKxDerivedPartDefinition::Live() const {
  // A consumed definition gives E_NOINTERFACE, which callers can tell from one that is merely out
  // of date.
  KX_REQUIRE(node_, E_NOINTERFACE);
  return Current();
}

// A consumed definition answers no interface.
HRESULT CKxDerivedPartDefinition::InternalQueryInterface(REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // IUnknown is still answered, so that the identity of a consumed object can be compared.
  KX_REQUIRE(node_ || iid == IidOf<IUnknown>(), E_NOINTERFACE);
  return KxObject::InternalQueryInterface(iid, result);
}

HRESULT CKxDerivedPartDefinition::get_Type(LONG* type) {
  // The stamp is left untested: an outdated definition still tells its type, and E_NOINTERFACE
  // here means consumed, which KxPrepareDerivedPartDefinition relies on.
  KX_REQUIRE(node_, E_NOINTERFACE);
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxDerivedPartDefinition::Usable(Stamp stamp) const {
  KX_REQUIRE(node_, E_NOINTERFACE);
  // Leaving the stamp untested does not waive the node: a consumed definition fails either way.
  return stamp == Stamp::kTested ? Live() : S_OK;
}

HRESULT CKxDerivedPartDefinition::GetInclusion(int folder, DerivedComponentOptionEnum* value,
                                               Stamp stamp) const {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_TRY(Usable(stamp));
  const KxDerivedNode* node = node_->tree.Folder(folder);
  KX_REQUIRE(node, E_FAIL);
  *value = OptionOfState(node->GetState());
  return S_OK;
}

// A folder set anew, by any road, no longer holds the code that its inclusion did not take.
HRESULT CKxDerivedPartDefinition::SetFolderState(int folder, int state, Stamp stamp) {
  KX_TRY(Usable(stamp));
  KxDerivedNode* node = node_->tree.Folder(folder);
  KX_REQUIRE(node, E_FAIL);
  node->SetState(state);
  // States belong to folders but the marks belong to properties, so the marks are found through
  // the folder. This is how put_IncludeqBindDefinitions clears a bad code left by
  // put_qBindDefinitionsInclusion.
  for (std::size_t index = 0; index < kInclusions; ++index) {
    if (kInclusionProperties[index].folder == folder)
      untakenCodes_[index] = false;
  }
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::PutInclusion(Inclusion inclusion, LONG value) {
  const auto index = static_cast<std::size_t>(inclusion);
  const InclusionProperty& property = kInclusionProperties[index];
  const bool included = value == kDerivedIncludeAll;
  const int state = property.everyState ? StateOfOption(value)
                    : included          ? KxDerivedState::kIncluded
                                        : KxDerivedState::kExcluded;
  // Must come before the mark is written, because SetFolderState clears it; in the other order a
  // bad code would be forgotten and CheckApplicable would let it pass.
  KX_TRY(SetFolderState(property.folder, state,
                        property.stampTested ? Stamp::kTested : Stamp::kUntested));
  // The put succeeds even with a code it cannot take. SketchesInclusion given
  // kDerivedIncludeAsReference excludes the folder and is marked; BodiesInclusion takes the same
  // code as a state and is not. kDerivedIncludeMixed is marked by both.
  untakenCodes_[index] =
      property.everyState ? !HasState(value) : !included && value != kDerivedExcludeAll;
  return S_OK;
}

// Refuses what the puts kept without complaint. It has to pass before the node is applied, and it
// changes nothing, so the caller can correct the value and try again.
HRESULT CKxDerivedPartDefinition::CheckApplicable() const {
  using enum KxArgumentFault;
  for (std::size_t index = 0; index < kInclusions; ++index) {
    const InclusionProperty& property = kInclusionProperties[index];
    KX_REQUIRE(!untakenCodes_[index],
               KxRefuseArgument(E_FAIL, property.name, kUnknownCode,
                                property.everyState ? L"0x6A01, 0x6A02, 0x6A05 or 0x6A07"
                                                    : L"0x6A01 or 0x6A02"));
  }
  // Only a style set by hand needs the test; one that get_DeriveStyle works out from the tree's
  // flags is in the list by construction.
  KX_REQUIRE(!explicitStyleSet_ ||
                 std::ranges::find(kDeriveStyles, explicitStyle_) != std::end(kDeriveStyles),
             KxRefuseArgument(E_FAIL, L"DeriveStyle", kUnknownCode, L"0x13B01 to 0x13B04"));
  KX_REQUIRE(node_, E_NOINTERFACE);
  const KxDerivedTransform& transform = node_->tree.transform;
  static constexpr const wchar_t* kScaleNames[] = {
      L"the x of SetScaleFactors", L"the y of SetScaleFactors", L"the z of SetScaleFactors"};
  // SetScaleFactors asks only for values above 0, so 2000 is kept there and refused here, under
  // the name of its axis.
  for (int axis = 0; axis < 3; ++axis) {
    KX_REQUIRE(IsScaleInRange(transform.scales[axis]),
               KxRefuseArgument(E_FAIL, kScaleNames[axis], kOutOfRange, kScaleRange));
  }
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::GetFolderFlag(int folder, VARIANT_BOOL* include) const {
  KX_REQUIRE(include, E_INVALIDARG);
  KX_TRY(Live());
  const KxDerivedNode* node = node_->tree.Folder(folder);
  KX_REQUIRE(node, E_FAIL);
  // Anything but excluded counts as included, so a folder in the mixed or reference state reads as
  // true.
  return KxGetFlag(node->GetState() != KxDerivedState::kExcluded, include);
}

// The flag is chosen by a pointer to member, so the tests for null, for consumed and for outdated
// stand in one place for the tree's yes-or-no options.
HRESULT CKxDerivedPartDefinition::GetOption(bool KxDerivedPartTree::*option,
                                            VARIANT_BOOL* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_TRY(Live());
  return KxGetFlag(node_->tree.*option, value);
}

HRESULT CKxDerivedPartDefinition::SetOption(bool KxDerivedPartTree::*option, VARIANT_BOOL value) {
  KX_TRY(Live());
  node_->tree.*option = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::MakeEntities(int folder, Entities kind,
                                               DerivedPartEntities** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(Live());
  KX_REQUIRE(node_->tree.Folder(folder), E_FAIL);
  // Blocks have no folder of their own here: get_SketchBlockEntities names the sketches folder and
  // asks for the children of its sketches.
  const auto children = kind == Entities::kBlocks ? CKxDerivedPartEntities::Children::kOfSketches
                                                  : CKxDerivedPartEntities::Children::kOfFolder;
  // The entities get this definition and the folder's number, not a pointer to the folder's node.
  return KxCreate<CKxDerivedPartEntities>(result, *this, folder, children);
}

HRESULT CKxDerivedPartDefinition::put_DerivedObjectsInclusion(DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kDerivedObjects, value);
}

HRESULT CKxDerivedPartDefinition::get_DerivedObjectsInclusion(DerivedComponentOptionEnum* value) {
  return GetInclusion(KxDerivedFolder::kObjects, value);
}

HRESULT CKxDerivedPartDefinition::put_IncludeParameters(VARIANT_BOOL include) {
  return SetFolderState(KxDerivedFolder::kParameters, IncludedState(include));
}

HRESULT CKxDerivedPartDefinition::get_IncludeParameters(VARIANT_BOOL* include) {
  return GetFolderFlag(KxDerivedFolder::kParameters, include);
}

namespace {

// The first body, or the folder while it has none.
KxDerivedNode* BodyTarget(KxDerivedPartTree& tree) {
  KxDerivedNode* folder = tree.Folder(KxDerivedFolder::kBodies);
  return folder && !folder->children.empty() ? &folder->children.front() : folder;
}

}  // namespace

HRESULT CKxDerivedPartDefinition::put_IncludeBody(VARIANT_BOOL include) {
  KX_TRY(Live());
  KxDerivedNode* target = BodyTarget(node_->tree);
  KX_REQUIRE(target, E_FAIL);
  // With bodies A and B, only A changes and B keeps its state; get_IncludeBody reads the same body
  // back.
  target->SetState(IncludedState(include));
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_IncludeBody(VARIANT_BOOL* include) {
  KX_REQUIRE(include, E_INVALIDARG);
  // Tested apart from Live, because a consumed definition answers E_FAIL here and not
  // E_NOINTERFACE.
  KX_REQUIRE(node_, E_FAIL);
  KX_TRY(Current());
  const KxDerivedNode* target = BodyTarget(node_->tree);
  KX_REQUIRE(target, E_FAIL);
  return KxGetFlag(target->GetState() != KxDerivedState::kExcluded, include);
}

HRESULT CKxDerivedPartDefinition::put_MergedBodyStyle(VARIANT_BOOL merged) {
  KX_TRY(Live());
  const bool flag = merged != VARIANT_FALSE;
  // False asks for a work surface, not for several bodies. Going through put_DeriveStyle makes the
  // choice explicit, so it wins over the tree's flags when the style is read.
  KX_TRY(put_DeriveStyle(flag ? kDeriveAsSingleBodyNoSeams : kDeriveAsWorkSurface));
  node_->tree.workingBody = !flag;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_MergedBodyStyle(VARIANT_BOOL* merged) {
  KX_REQUIRE(merged, E_INVALIDARG);
  KX_TRY(Live());
  DerivedComponentStyleEnum style = kDeriveAsMultipleBodies;
  KX_TRY(get_DeriveStyle(&style));
  // Only a work surface reads as false; any other style, several bodies among them, reads as true.
  return KxGetFlag(style != kDeriveAsWorkSurface, merged);
}

HRESULT CKxDerivedPartDefinition::IncludeAll() {
  KX_TRY(Live());
  node_->tree.root.SetState(KxDerivedState::kIncluded);
  // The root is set without SetFolderState, so the marks must be cleared here; a leftover one
  // would make CheckApplicable refuse a code that has no effect any more.
  untakenCodes_ = {};
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::ExcludeAll() {
  KX_TRY(Live());
  node_->tree.root.SetState(KxDerivedState::kExcluded);
  untakenCodes_ = {};
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_DerivedObjectEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kObjects, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_qBindDefinitionEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kInterfaces, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_ParameterEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kParameters, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_DeriveStyle(DerivedComponentStyleEnum* style) {
  KX_REQUIRE(style, E_INVALIDARG);
  KX_REQUIRE(node_, E_FAIL);
  KX_TRY(Current());
  const KxDerivedPartTree& tree = node_->tree;
  // A style set by hand wins over the tree. Otherwise the order of the tests decides: a tree with
  // both multipleBodies and mergeFaces set reads as multiple bodies, and one with no flag set as a
  // single body with seams.
  if (explicitStyleSet_) {
    *style = static_cast<DerivedComponentStyleEnum>(explicitStyle_);
  } else if (tree.workingBody) {
    *style = kDeriveAsWorkSurface;
  } else if (tree.multipleBodies) {
    *style = kDeriveAsMultipleBodies;
  } else if (tree.mergeFaces) {
    *style = kDeriveAsSingleBodyNoSeams;
  } else {
    *style = kDeriveAsSingleBodyWithSeams;
  }
  return S_OK;
}

// Any number is kept, whether or not the tree is current.
HRESULT CKxDerivedPartDefinition::put_DeriveStyle(DerivedComponentStyleEnum style) {
  KX_REQUIRE(node_ && Factory(), E_FAIL);
  // The stamp is not asked for, but the target must still exist.
  KX_REQUIRE(node_->target.get(), KxFailGoneOf(node_->target));
  // Kept beside the tree, whose flags stay as they are. On applying,
  // KxPrepareDerivedPartDefinition reads it back through get_DeriveStyle, and Add writes it into
  // its copy of the node.
  explicitStyle_ = style;
  explicitStyleSet_ = true;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_BodiesInclusion(DerivedComponentOptionEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_REQUIRE(node_, E_FAIL);
  return GetInclusion(KxDerivedFolder::kBodies, value);
}

HRESULT CKxDerivedPartDefinition::put_BodiesInclusion(DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kBodies, value);
}

HRESULT CKxDerivedPartDefinition::get_BodyEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kBodies, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_qBindDefinitionsInclusion(DerivedComponentOptionEnum* value) {
  return GetInclusion(KxDerivedFolder::kInterfaces, value);
}

HRESULT CKxDerivedPartDefinition::put_qBindDefinitionsInclusion(DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kqBindDefinitions, value);
}

HRESULT CKxDerivedPartDefinition::get_DesignViewRepresentation(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_REQUIRE(node_, E_FAIL);
  KX_TRY(Current());
  return SUCCEEDED(CopyToBstr(node_->tree.designView, name)) ? S_OK : E_FAIL;
}

// A null name is the master view, which the target's own view must show first; the reference
// host's documents always show their master views.
HRESULT CKxDerivedPartDefinition::put_DesignViewRepresentation(BSTR name) {
  KX_REQUIRE(node_, E_NOINTERFACE);
  if (!name) {
    KX_TRY(Current());
    KX_REQUIRE(Factory(), E_FAIL);
    return SetDesignViewName(std::wstring());
  }
  return SetDesignViewName(UpdateMasterName(name, kMasterRepresentationName));
}

// Through the feature creator of the target, which refuses a view that the source lacks.
HRESULT CKxDerivedPartDefinition::SetDesignViewName(const std::wstring& view) {
  RDxPart* target = node_->target;
  KX_REQUIRE(target && Factory(), E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_REQUIRE(SUCCEEDED(OwnerAs<CKxDerivedPartComponents>().Hub().GetFeatureCreator(creator)),
             E_FAIL);
  return creator->DerivedComponents().ApplyPartDesignView(*target, *node_, view);
}

HRESULT CKxDerivedPartDefinition::put_AssociativeDesignView(VARIANT_BOOL associative) {
  KX_TRY(Live());
  const bool flag = associative != VARIANT_FALSE;
  // The empty name leaves no view to follow, so true is refused while it stands; false is taken
  // with or without a view.
  KX_REQUIRE(!flag || !node_->tree.designView.empty(),
             KxFailBecause(E_FAIL, L"no design view is chosen to follow"));
  node_->tree.associativeDesignView = flag;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_AssociativeDesignView(VARIANT_BOOL* associative) {
  return GetOption(&KxDerivedPartTree::associativeDesignView, associative);
}

HRESULT CKxDerivedPartDefinition::get_RMMMode(VARIANT_BOOL* mode) {
  return GetOption(&KxDerivedPartTree::rmm, mode);
}

HRESULT CKxDerivedPartDefinition::put_RMMMode(VARIANT_BOOL mode) {
  return SetOption(&KxDerivedPartTree::rmm, mode);
}

HRESULT CKxDerivedPartDefinition::get_MaintainColor(VARIANT_BOOL* maintain) {
  return GetOption(&KxDerivedPartTree::maintainColor, maintain);
}

HRESULT CKxDerivedPartDefinition::put_MaintainColor(VARIANT_BOOL maintain) {
  return SetOption(&KxDerivedPartTree::maintainColor, maintain);
}

HRESULT CKxDerivedPartDefinition::get_LevelOfDetail(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_REQUIRE(node_, E_FAIL);
  KX_TRY(Current());
  const std::wstring& stored = node_->tree.levelOfDetail;
  // The master is stored as the empty name, so it is given its name back on the way out.
  return SUCCEEDED(CopyToBstr(stored.empty() ? kMasterRepresentationName : stored.c_str(), name))
             ? S_OK
             : E_FAIL;
}

// One of the source's levels of detail, the master kept as the empty name.
HRESULT CKxDerivedPartDefinition::put_LevelOfDetail(BSTR name) {
  KX_REQUIRE(node_, E_FAIL);
  KX_TRY(Current());
  // The source can be gone although Current has passed, since that test looks only at the target.
  const RDxPart* source = node_->source;
  const IFxDesignViewUtil* views = source ? KxDesignViewUtilOf(*source) : nullptr;
  KX_REQUIRE(views, E_FAIL);
  const std::wstring text(BstrView(name));
  // The name is looked up as the caller gave it, before the master's is turned into the empty one,
  // so the master must be known to the source as well.
  KX_REQUIRE(!text.empty() && views->HasLevelOfDetail(*source, text), E_INVALIDARG);
  node_->tree.levelOfDetail = UpdateMasterName(name, kMasterRepresentationName);
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_SyncSheetMetalStyles(VARIANT_BOOL* sync) {
  return GetOption(&KxDerivedPartTree::syncSheetMetalStyles, sync);
}

HRESULT CKxDerivedPartDefinition::put_SyncSheetMetalStyles(VARIANT_BOOL sync) {
  return SetOption(&KxDerivedPartTree::syncSheetMetalStyles, sync);
}

HRESULT CKxDerivedPartDefinition::get_MaintainSketchFormatting(VARIANT_BOOL* maintain) {
  return GetOption(&KxDerivedPartTree::maintainSketchFormatting, maintain);
}

HRESULT CKxDerivedPartDefinition::put_MaintainSketchFormatting(VARIANT_BOOL maintain) {
  return SetOption(&KxDerivedPartTree::maintainSketchFormatting, maintain);
}

HRESULT CKxDerivedPartDefinition::get_UseOrientedBoundingBox(VARIANT_BOOL* use) {
  return GetOption(&KxDerivedPartTree::useOrientedBoundingBox, use);
}

HRESULT CKxDerivedPartDefinition::put_UseOrientedBoundingBox(VARIANT_BOOL use) {
  return SetOption(&KxDerivedPartTree::useOrientedBoundingBox, use);
}

HRESULT CKxDerivedPartDefinition::get_Folder20Entities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kMore, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::put_SketchesInclusion(DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kSketches, value);
}

HRESULT CKxDerivedPartDefinition::get_SketchesInclusion(DerivedComponentOptionEnum* value) {
  return GetInclusion(KxDerivedFolder::kSketches, value);
}

HRESULT CKxDerivedPartDefinition::put_Folder9Inclusion(DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kFolder9, value);
}

HRESULT CKxDerivedPartDefinition::get_Folder9Inclusion(DerivedComponentOptionEnum* value) {
  return GetInclusion(KxDerivedFolder::kOthers, value);
}

HRESULT CKxDerivedPartDefinition::put_IncludeqBindDefinitions(VARIANT_BOOL include) {
  return SetFolderState(KxDerivedFolder::kInterfaces, IncludedState(include));
}

HRESULT CKxDerivedPartDefinition::get_IncludeqBindDefinitions(VARIANT_BOOL* include) {
  return GetFolderFlag(KxDerivedFolder::kInterfaces, include);
}

HRESULT CKxDerivedPartDefinition::SetMirrored() {
  KX_TRY(Live());
  int& mirror = node_->tree.transform.mirror;
  // A mirror already chosen is kept, so 3 stays 3; only 0 becomes 1, the XY plane of kMirrorCodes.
  mirror = mirror != 0 ? mirror : 1;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_Mirrored(VARIANT_BOOL* mirrored) {
  KX_REQUIRE(mirrored, E_INVALIDARG);
  KX_TRY(Live());
  // True also for a mirroring matrix, whose code 4 get_MirrorPlane cannot name.
  return KxGetFlag(node_->tree.transform.mirror != 0, mirrored);
}

HRESULT CKxDerivedPartDefinition::put_MirrorPlane(DerivedPartMirrorPlaneEnum plane) {
  KX_TRY(Live());
  for (const MirrorCode& code : kMirrorCodes) {
    if (code.plane == plane) {
      node_->tree.transform.mirror = code.code;
      return S_OK;
    }
  }
  // Reached with the stored mirror untouched, as it is written only when a row matches.
  return KxRefuseArgument(E_FAIL, L"MirrorPlane", KxArgumentFault::kUnknownCode);
}

HRESULT CKxDerivedPartDefinition::get_MirrorPlane(DerivedPartMirrorPlaneEnum* plane) {
  KX_REQUIRE(plane, E_INVALIDARG);
  KX_TRY(Live());
  for (const MirrorCode& code : kMirrorCodes) {
    if (code.code == node_->tree.transform.mirror) {
      *plane = code.plane;
      return S_OK;
    }
  }
  // Where the code 4 of a mirroring matrix ends up.
  return E_FAIL;
}

HRESULT CKxDerivedPartDefinition::put_ScaleFactor(double factor) {
  KX_REQUIRE(node_, E_NOINTERFACE);
  // Tested before the stamp, so a bad factor is named as the fault even on an outdated definition.
  KX_REQUIRE(IsScaleInRange(factor), KxRefuseArgument(E_INVALIDARG, L"ScaleFactor",
                                                      KxArgumentFault::kOutOfRange, kScaleRange));
  KX_TRY(Current());
  node_->tree.transform.scale = factor;
  return S_OK;
}

// A tree placed by an explicit matrix has no scale of its own.
HRESULT CKxDerivedPartDefinition::get_ScaleFactor(double* factor) {
  KX_REQUIRE(factor, E_INVALIDARG);
  KX_TRY(Live());
  KX_REQUIRE(!node_->tree.transform.explicitTransform, E_FAIL);
  *factor = node_->tree.transform.scale;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::get_SketchEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kSketches, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_Sketch3DEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kSketches3d, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_Folder9Entities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kOthers, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_Sketches3DInclusion(DerivedComponentOptionEnum* value) {
  // Untested to match this property's row in kInclusionProperties: it can be read after the target
  // has changed, though not once the definition is consumed.
  return GetInclusion(KxDerivedFolder::kSketches3d, value, Stamp::kUntested);
}

HRESULT CKxDerivedPartDefinition::put_Sketches3DInclusion(DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kSketches3d, value);
}

HRESULT CKxDerivedPartDefinition::get_SketchBlockDefinitionsInclusion(
    DerivedComponentOptionEnum* value) {
  return GetInclusion(KxDerivedFolder::kBlockDefinitions, value, Stamp::kUntested);
}

HRESULT CKxDerivedPartDefinition::put_SketchBlockDefinitionsInclusion(
    DerivedComponentOptionEnum value) {
  return PutInclusion(Inclusion::kSketchBlockDefinitions, value);
}

HRESULT CKxDerivedPartDefinition::get_SketchBlockDefinitionEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kBlockDefinitions, Entities::kFolder, result);
}

HRESULT CKxDerivedPartDefinition::get_SketchBlockEntities(DerivedPartEntities** result) {
  return MakeEntities(KxDerivedFolder::kSketches, Entities::kBlocks, result);
}

// The mirror code is taken before the matrix is read, so a refused matrix leaves it set; the
// matrix itself changes only when it is taken.
HRESULT CKxDerivedPartDefinition::SetTransformMatrix(Matrix* matrix, VARIANT_BOOL mirror) {
  KX_REQUIRE(matrix, KxRefuseArgument(E_INVALIDARG, L"matrix", KxArgumentFault::kNotGiven));
  KX_REQUIRE(node_, E_NOINTERFACE);
  KX_TRY(Current());
  KxDerivedTransform& transform = node_->tree.transform;
  // 4 says that the matrix itself mirrors, without naming a plane; GetTransformMatrix reports a
  // mirror for this code alone.
  transform.mirror = mirror != VARIANT_FALSE ? 4 : 0;
  ZmGeMatrix3d value;
  KX_TRY(KxReadTransient(matrix, value, E_FAIL));
  for (int row = 0; row < 3; ++row) {
    // A row of no length would flatten the part along that coordinate. Only the first three
    // columns are measured, so a translation cannot hide it: (0, 0, 0) is refused and (0.001, 0,
    // 0) passes.
    const ZmGeVector3d rowVector(value(row, 0), value(row, 1), value(row, 2));
    KX_REQUIRE(rowVector.length() > kResolution, E_INVALIDARG);
  }
  transform.matrix = value;
  transform.explicitTransform = true;
  // Tells this matrix from one composed of a coordinate system, so a definition made again from
  // the node is a transform definition.
  transform.general = true;
  return S_OK;
}

HRESULT CKxDerivedPartDefinition::GetTransformMatrix(Matrix** matrix, VARIANT_BOOL* mirror) {
  KX_REQUIRE(matrix && mirror, E_INVALIDARG);
  *matrix = nullptr;
  KX_REQUIRE(node_, E_NOINTERFACE);
  const KxDerivedTransform& transform = node_->tree.transform;
  KX_TRY(Current());
  // A part placed by a uniform scale alone has no matrix to hand out.
  KX_REQUIRE(transform.explicitTransform, E_FAIL);
  *mirror = transform.mirror == 4 ? VARIANT_TRUE : VARIANT_FALSE;
  return KxMakeTransient(Factory(), transform.matrix, matrix);
}

// Folds mirror, scales and coordinate system into the one matrix of the node. Until it runs,
// changes made by SetScaleFactors or SetCoordinateSystem are not in that matrix.
HRESULT CKxDerivedPartCoordinateSystemDef::ComposeTransformation() {
  KX_TRY(Live());
  KxDerivedTransform& transform = Node()->tree.transform;
  ZmGeMatrix3d mirror;
  // Code 0 leaves the default matrix in the product; a code for which MirrorOf has no matrix fails
  // before the tree is touched.
  if (transform.mirror != 0) {
    KX_REQUIRE(KxDerivedTransform::MirrorOf(transform.mirror, mirror), E_FAIL);
  }
  const ZmGeMatrix3d scale(ZmGePoint3d::kOrigin, {transform.scales[0], 0, 0},
                           {0, transform.scales[1], 0}, {0, 0, transform.scales[2]});
  const ZmGeMatrix3d system(transform.origin, transform.axes[0], transform.axes[1],
                            transform.axes[2]);
  // Applied from right to left: mirror, then scale, then place. With scales (2, 1, 1), origin (10,
  // 0, 0), plain axes and no mirror, the point (1, 0, 0) goes to (2, 0, 0) and then to (12, 0, 0).
  // Scaling after placing would stretch the origin too.
  transform.matrix = system * (scale * mirror);
  transform.explicitTransform = true;
  // Keeps the node recognisable as one placed by a coordinate system when
  // KxMakeDerivedPartDefinition reads it later.
  transform.general = false;
  return S_OK;
}

HRESULT CKxDerivedPartCoordinateSystemDef::GetScaleFactors(double* x, double* y, double* z) {
  KX_REQUIRE(x && y && z, E_INVALIDARG);
  KX_TRY(Live());
  const double* scales = Node()->tree.transform.scales;
  *x = scales[0];
  *y = scales[1];
  *z = scales[2];
  return S_OK;
}

HRESULT CKxDerivedPartCoordinateSystemDef::SetScaleFactors(double x, double y, double z) {
  KX_REQUIRE(Node(), E_NOINTERFACE);
  using enum KxArgumentFault;
  // Only the sign is judged at this point; the full range waits for CheckApplicable.
  KX_REQUIRE(x > 0, KxRefuseArgument(E_FAIL, L"x", kOutOfRange, L"above 0"));
  KX_REQUIRE(y > 0, KxRefuseArgument(E_FAIL, L"y", kOutOfRange, L"above 0"));
  KX_REQUIRE(z > 0, KxRefuseArgument(E_FAIL, L"z", kOutOfRange, L"above 0"));
  KX_TRY(Current());
  // Written after all three have passed, so a refused z does not leave a new x and y behind.
  double* scales = Node()->tree.transform.scales;
  scales[0] = x;
  scales[1] = y;
  scales[2] = z;
  return S_OK;
}

HRESULT CKxDerivedPartCoordinateSystemDef::GetCoordinateSystem(Point** origin, Vector** xAxis,
                                                               Vector** yAxis, Vector** zAxis) {
  KX_REQUIRE(origin && xAxis && yAxis && zAxis, E_INVALIDARG);
  *origin = nullptr;
  *xAxis = *yAxis = *zAxis = nullptr;
  KX_TRY(Live());
  const KxDerivedTransform& transform = Node()->tree.transform;
  KX_TRY(KxMakeTransient(Factory(), transform.origin, origin));
  // Lets the loop pair each out pointer with the stored axis of the same index.
  Vector** const axes[] = {xAxis, yAxis, zAxis};
  for (int axis = 0; axis < 3; ++axis) {
    KX_TRY(KxMakeTransient(Factory(), transform.axes[axis], axes[axis]));
  }
  return S_OK;
}

// The axes are kept of unit length, so that only the scales stretch the part.
HRESULT CKxDerivedPartCoordinateSystemDef::SetCoordinateSystem(Point* origin, Vector* xAxis,
                                                               Vector* yAxis) {
  KX_REQUIRE(origin, KxRefuseArgument(E_INVALIDARG, L"origin", KxArgumentFault::kNotGiven));
  KX_REQUIRE(xAxis, KxRefuseArgument(E_INVALIDARG, L"xAxis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(yAxis, KxRefuseArgument(E_INVALIDARG, L"yAxis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Node(), E_NOINTERFACE);
  KX_TRY(Current());
  // Read into locals and tested there, so a refusal at any point leaves the old coordinate system
  // whole.
  ZmGePoint3d at;
  ZmGeVector3d x;
  ZmGeVector3d y;
  KX_TRY(KxReadTransient(origin, at, E_INVALIDARG));
  KX_TRY(KxReadTransient(xAxis, x, E_INVALIDARG));
  KX_TRY(KxReadTransient(yAxis, y, E_INVALIDARG));
  // Must precede normalizing, which has no direction to keep in a vector of no length.
  KX_REQUIRE(x.length() > kResolution && y.length() > kResolution, E_INVALIDARG);
  x = x.normalized();
  y = y.normalized();
  ZmGeVector3d z = x.cross(y);
  // Both are unit vectors, so this length is the sine of the angle between them. Parallel or
  // opposite axes, such as (1, 0, 0) and (-1, 0, 0), give 0 and span no plane.
  KX_REQUIRE(z.length() > kResolution, E_INVALIDARG);
  z = z.normalized();
  KxDerivedTransform& transform = Node()->tree.transform;
  transform.origin = at;
  transform.axes[0] = x;
  // The given y only fixes the plane; the stored one is rebuilt square to x. From x (1, 0, 0) and
  // y (1, 1, 0), z becomes (0, 0, 1) and y becomes (0, 1, 0), a right-handed system.
  transform.axes[1] = z.cross(x).normalized();
  transform.axes[2] = z;
  return S_OK;
}

HRESULT KxMakeDerivedPartDefinition(CKxDerivedPartComponents& owner,
                                    std::unique_ptr<KxDerivationNode> node,
                                    DerivedPartComponent* component,
                                    DerivedPartDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node, E_OUTOFMEMORY);
  // Refers into the node, so it must not be read after the node has been moved on; each branch
  // returns at once.
  const KxDerivedTransform& transform = node->tree.transform;
  // The kind follows from two flags: no explicit transform gives a uniform scale, an explicit
  // general one a matrix, and an explicit one that is not general a coordinate system.
  if (!transform.explicitTransform) {
    return KxCreate<CKxDerivedPartUniformScaleDef>(result, owner, std::move(node), component);
  }
  if (transform.general) {
    return KxCreate<CKxDerivedPartTransformDef>(result, owner, std::move(node), component);
  }
  // A coordinate system can be mirrored only by a plane, codes 0 to 3; code 4 belongs to a general
  // matrix.
  KX_REQUIRE(transform.mirror >= 0 && transform.mirror <= 3, E_OUTOFMEMORY);
  return KxCreate<CKxDerivedPartCoordinateSystemDef>(result, owner, std::move(node), component);
}

// Brings a definition into the state in which it can be applied and lends out its node. The caller
// must have ruled out a null definition, as Add does.
HRESULT KxPrepareDerivedPartDefinition(DerivedPartDefinition* definition, KxDerivationNode*& node,
                                       DerivedComponentStyleEnum& style) {
  node = nullptr;
  // A definition answers no type once it is consumed.
  LONG type = 0;
  // Asked through the interface before the object is known to be one of ours, so that a used-up
  // definition gets its own message.
  const HRESULT typed = definition->get_Type(&type);
  KX_REQUIRE(typed != E_NOINTERFACE,
             KxFailBecauseOfArgument(E_NOINTERFACE,
                                     L" is used up: Add or applying it to its "
                                     L"component took it"));
  KX_TRY(typed);
  auto* own = KxOwnObject<CKxDerivedPartDefinition>(definition);
  KX_REQUIRE(own, KxFailBecauseOfArgument(E_FAIL,
                                          L" is of the wrong kind (a definition of a "
                                          L"derived part)"));
  KX_REQUIRE(type == kDerivedPartUniformScaleDefObject || type == kDerivedPartTransformDefObject ||
                 type == kDerivedPartCoordinateSystemDefObject,
             E_FAIL);
  // Goes before composing, so that scales out of range are refused before they reach the matrix.
  KX_TRY(own->CheckApplicable());
  KX_TRY(own->ComposeTransformation());
  KX_REQUIRE(own->Node(), E_FAIL);
  KX_TRY(own->get_DeriveStyle(&style));
  // Set last, so the caller's pointer stays null on any failure. The definition still owns the
  // node, so it must be used or copied before Consume.
  node = own->Node();
  return S_OK;
}
