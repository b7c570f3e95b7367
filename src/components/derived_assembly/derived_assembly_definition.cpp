/*
 * Turns the properties of a derived assembly definition into fields of a KxDerivedAssemblyTree and
 * back, mapping numeric codes and the master's name on the way. The accessors get the tree through
 * Live, which hands it out only while the target part's database still has the transaction id kept
 * in stamp_. Setters mostly just change that tree in memory; a design view instead goes to the
 * feature creator. The derive style is kept beside the tree, in style_ and styleChosen_, and
 * GetStyle decides between it and the document. KxPrepareDerivedAssemblyDefinition gives a caller
 * the definition's own object together with that style.
 */
#include "components/derived_assembly/derived_assembly_definition.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "components/derived_assembly/derived_assembly_occurrences.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "platform/atl/com_bstr.h"

namespace {

// The least scale.
constexpr double kResolution = 1e-6;

// One row of the table that is searched in both directions, by code and by state, so a new row
// serves the getters and the setters at once. States and codes must each stay unique, as the first
// match wins.
struct StateCode {
  int state;
  LONG code;
};

// Inclusion codes of occurrences and of the folder of all of them.
constexpr StateCode kOccurrenceCodes[] = {
    {10, 0x6A01}, {2, 0x6A02}, {11, 0x6A03}, {12, 0x6A05}, {13, 0x6A06}, {14, 0x6A07},
};

}  // namespace

// Leaves state untouched when the code has no row, so a caller may preset a fallback and ignore
// the result, as put_BodyInclusion does.
bool KxOccurrenceStateOfCode(LONG code, int& state) {
  for (const StateCode& entry : kOccurrenceCodes) {
    if (entry.code == code) {
      state = entry.state;
      return true;
    }
  }
  // 0x6A04 ends here too: it has no row, being only what KxCodeOfOccurrenceState gives for a state
  // outside the table.
  return false;
}

// Compares only the bits under kMask, so further bits in the state do not matter. State 11 gives
// 0x6A03, and a state without a row gives 0x6A04.
LONG KxCodeOfOccurrenceState(int state) {
  for (const StateCode& entry : kOccurrenceCodes) {
    if (entry.state == (state & KxDerivedState::kMask))
      return entry.code;
  }
  return 0x6A04;
}

CKxDerivedAssemblyDefinitionBase::CKxDerivedAssemblyDefinitionBase(KxOwner owner,
                                                                   std::shared_ptr<Held> held)
    : KxObject(owner), held_(std::move(held)) {
  // Stamps the definition at once, so that it starts out current if its target part has a
  // database.
  Renew();
}

CKxDerivedAssemblyDefinitionBase::~CKxDerivedAssemblyDefinitionBase() = default;

// Ties the definition to the present transaction of the target's database. Without a node, target
// or database the stamp is 0, and IsCurrent then fails on the missing object rather than on the
// number.
void CKxDerivedAssemblyDefinitionBase::Renew() {
  const KxAssemblyDerivationNode* node = Node();
  const RDxPart* target = node ? node->target.get() : nullptr;
  stamp_ = target && target->Database() ? target->Database()->TransactionId() : 0;
}

// Tests for equality, not order: a transaction id that differs in either direction makes the
// definition stale until Renew is called.
bool CKxDerivedAssemblyDefinitionBase::IsCurrent() const {
  const KxAssemblyDerivationNode* node = Node();
  const RDxPart* target = node ? node->target.get() : nullptr;
  return target && target->Database() && target->Database()->TransactionId() == stamp_;
}

// The gate to the tree. A definition without a node answers with the caller's code in absent, a
// stale one with E_FAIL, and tree is null in both cases. The pointer leads into the node itself,
// so writes through it change what every holder of that node sees.
HRESULT CKxDerivedAssemblyDefinitionBase::Live(KxDerivedAssemblyTree*& tree, HRESULT absent) const {
  tree = nullptr;
  KX_REQUIRE(Node(), absent);
  KX_REQUIRE(IsCurrent(), E_FAIL);
  tree = &Node()->tree;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionBase::GetFlag(bool KxDerivedAssemblyTree::*flag,
                                                  VARIANT_BOOL* value, HRESULT absent) const {
  // Checked ahead of the pointer, though Live checks it again, so that a missing node is reported
  // as absent even when value is null as well.
  KX_REQUIRE(Node(), absent);
  KX_REQUIRE(value, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, absent));
  return KxGetFlag(tree->*flag, value);
}

HRESULT CKxDerivedAssemblyDefinitionBase::SetFlag(bool KxDerivedAssemblyTree::*flag,
                                                  VARIANT_BOOL value, HRESULT absent) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, absent));
  // Any nonzero value counts as true, so a caller that passes 1 instead of VARIANT_TRUE, which is
  // -1, still sets the flag.
  tree->*flag = value != VARIANT_FALSE;
  return S_OK;
}

// The tree keeps the master as an empty name, so the getter puts the master's name back in. Any
// failure to copy the string is reported as E_FAIL.
HRESULT CKxDerivedAssemblyDefinitionBase::get_DVRepresentation(BSTR* name) {
  KX_CLEAR_OUT(name);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  return SUCCEEDED(CopyToBstr(tree->designView.empty() ? kMaster : tree->designView.c_str(), name))
             ? S_OK
             : E_FAIL;
}

// Stores nothing in the tree itself: the name goes on to ApplyDesignView. The master's name is
// turned into the empty one first, so an empty string also selects the master here, while
// put_PRRepresentation refuses one.
HRESULT CKxDerivedAssemblyDefinitionBase::SetDesignView(BSTR name) {
  KX_REQUIRE(Node(), E_FAIL);
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"DVRepresentation", KxArgumentFault::kNotGiven));
  const std::wstring view =
      BstrView(name) == kMaster ? std::wstring() : std::wstring(BstrView(name));
  KxDerivedAssemblyTree* tree = nullptr;
  // Called for its check alone, so that a stale definition is turned away before the feature
  // creator gets to work on the node.
  KX_TRY(Live(tree, E_FAIL));
  // The feature creator refuses a name that the source lacks.
  KX_REQUIRE(Node()->source.get(), E_FAIL);
  return ApplyDesignView(view);
}

// Through the feature creator of the document that the tree derives into.
HRESULT CKxDerivedAssemblyDefinitionBase::ApplyDesignView(const std::wstring& view) {
  RDxPart* target = Node()->target;
  CCalvoraPvtFactory* factory = Factory();
  // Both are needed: the factory lends the feature creator, and the target is the part that it
  // works on.
  KX_REQUIRE(target && factory, E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator));
  return creator->DerivedComponents().ApplyAssemblyDesignView(*target, *Node(), view);
}

HRESULT CKxDerivedAssemblyDefinitionBase::put_DVRepresentation(BSTR name) {
  return SetDesignView(name);
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_PRRepresentation(BSTR* name) {
  KX_CLEAR_OUT(name);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  return SUCCEEDED(CopyToBstr(tree->positional.empty() ? kMaster : tree->positional.c_str(), name))
             ? S_OK
             : E_FAIL;
}

// Keeps the name and the id of a positional representation in step. The source looks up the name
// before either field is written, so a refused name leaves the earlier choice whole.
HRESULT CKxDerivedAssemblyDefinitionBase::put_PRRepresentation(BSTR name) {
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"PRRepresentation", KxArgumentFault::kNotGiven));
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const RDxAssembly* source = Node()->source;
  const IFxDesignViewUtil* views = source ? KxDesignViewUtilOf(*source) : nullptr;
  KX_REQUIRE(views, E_FAIL);
  // Looks at the first character, which is possible because null was refused above. The master has
  // to be asked for by its name; an empty string is not taken for it.
  KX_REQUIRE(*name, KxRefuseArgument(E_INVALIDARG, L"PRRepresentation", KxArgumentFault::kEmpty));
  // The master is looked up, and then stored, as the empty name, the form that
  // get_PRRepresentation expects.
  const std::wstring text =
      BstrView(name) == kMaster ? std::wstring() : std::wstring(BstrView(name));
  ULONG id = 0;
  KX_REQUIRE(SUCCEEDED(views->FindPositional(*source, text, id)),
             KxRefuseArgument(E_INVALIDARG, L"PRRepresentation", KxArgumentFault::kWrongKind,
                              L"the name of a positional representation of the source"));
  tree->positional = text;
  tree->positionalId = id;
  return S_OK;
}

// A style set through put_DeriveStyle wins over the document. Without a derived assembly in the
// node there is nothing to read, so style_ is given even if nobody has chosen it.
HRESULT CKxDerivedAssemblyDefinitionBase::GetStyle(LONG& style) const {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const RDxDerivedAssembly* derived = Node()->collector;
  if (styleChosen_ || !derived) {
    style = style_;
    return S_OK;
  }
  // Read from the document: what the derived assembly was made as.
  const KxDerivedAssemblyTree& made = derived->GetTree();
  // Asked first, so a derived assembly made as a work surface gives 0x13B04 whatever its tree
  // says. Otherwise a stored 0x13B03 is given as it is, and any other stored style is settled by
  // mergeFaces: true gives 0x13B02, false 0x13B01.
  if (derived->IsDerivedAsWorkSurface()) {
    style = 0x13B04;
  } else if (made.style == 0x13B03) {
    style = 0x13B03;
  } else {
    style = made.mergeFaces ? 0x13B02 : 0x13B01;
  }
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_DeriveStyle(LONG* style) {
  // Comes before the check of the pointer, so a missing or stale definition gives E_FAIL even when
  // style is null.
  KX_REQUIRE(Node() && IsCurrent(), E_FAIL);
  KX_REQUIRE(style, E_INVALIDARG);
  LONG value = 0;
  KX_TRY(GetStyle(value));
  return KxGetValue(value, style);
}

// Keeps the style in this object and leaves the tree alone, so another definition that shares the
// node does not see it. The value is stored as given.
HRESULT CKxDerivedAssemblyDefinitionBase::put_DeriveStyle(LONG style) {
  KX_REQUIRE(Node(), E_FAIL);
  style_ = style;
  // From here on GetStyle no longer consults the derived assembly in the document.
  styleChosen_ = true;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_DVAssociative(VARIANT_BOOL* associative) {
  return GetFlag(&KxDerivedAssemblyTree::associativeDesignView, associative, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionBase::SetAssociativeDesignView(VARIANT_BOOL associative,
                                                                   HRESULT absent) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, absent));
  const bool flag = associative != VARIANT_FALSE;
  // Following can be switched off at any time, but switched on only when the tree names a design
  // view other than the master. A caller therefore has to choose DVRepresentation first.
  KX_REQUIRE(!flag || (!tree->designView.empty() && tree->designView != kMaster),
             KxFailBecause(E_FAIL,
                           L"no design view is chosen to follow: DVRepresentation "
                           L"names the master"));
  tree->associativeDesignView = flag;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionBase::put_DVAssociative(VARIANT_BOOL associative) {
  return SetAssociativeDesignView(associative, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_CopyBodyOnJoinFail(VARIANT_BOOL* copy) {
  // Without a node the getter answers with whatever GetterWithoutTree gives, while the setter
  // below answers E_NOINTERFACE. The next two pairs of properties do the same.
  return GetFlag(&KxDerivedAssemblyTree::copyBodyOnJoinFail, copy, GetterWithoutTree());
}

HRESULT CKxDerivedAssemblyDefinitionBase::put_CopyBodyOnJoinFail(VARIANT_BOOL copy) {
  return SetFlag(&KxDerivedAssemblyTree::copyBodyOnJoinFail, copy, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_RemoveInternalVoids(VARIANT_BOOL* remove) {
  return GetFlag(&KxDerivedAssemblyTree::removeInternalVoids, remove, GetterWithoutTree());
}

HRESULT CKxDerivedAssemblyDefinitionBase::put_RemoveInternalVoids(VARIANT_BOOL remove) {
  return SetFlag(&KxDerivedAssemblyTree::removeInternalVoids, remove, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_MaintainColor(VARIANT_BOOL* maintain) {
  return GetFlag(&KxDerivedAssemblyTree::maintainColor, maintain, GetterWithoutTree());
}

HRESULT CKxDerivedAssemblyDefinitionBase::put_MaintainColor(VARIANT_BOOL maintain) {
  return SetFlag(&KxDerivedAssemblyTree::maintainColor, maintain, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionBase::get_LODRepresentation(BSTR* name) {
  // Precedes the clearing of the out argument, so without a node the caller's pointer is not
  // touched.
  KX_REQUIRE(Node(), E_FAIL);
  KX_CLEAR_OUT(name);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const std::wstring& stored = tree->levelOfDetail;
  return SUCCEEDED(CopyToBstr(stored.empty() ? kMaster : stored.c_str(), name)) ? S_OK : E_FAIL;
}

// The source's reference level of detail, its master, is kept as the empty name.
HRESULT CKxDerivedAssemblyDefinitionBase::put_LODRepresentation(BSTR name) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const std::wstring text(BstrView(name));
  const RDxAssembly* source = Node()->source;
  const IFxDesignViewUtil* views = source ? KxDesignViewUtilOf(*source) : nullptr;
  KX_REQUIRE(views, E_FAIL);
  // The name is looked up as the caller gave it, the master's included, and only afterwards
  // shortened to the empty form. An empty name is refused before the source is asked.
  KX_REQUIRE(!text.empty() && views->HasLevelOfDetail(*source, text),
             KxRefuseArgument(E_INVALIDARG, L"LODRepresentation", KxArgumentFault::kWrongKind,
                              L"the name of a level of detail of the source"));
  tree->levelOfDetail = text == kMaster ? std::wstring() : text;
  // Takes the transaction id afresh, so the definition counts as current after this call even if
  // the id has moved since Live compared it.
  Renew();
  return S_OK;
}

CKxDerivedAssemblyDefinitionCore::CKxDerivedAssemblyDefinitionCore(
    KxOwner owner, std::shared_ptr<Held> held, DerivedAssemblyComponent* component)
    : CKxDerivedAssemblyDefinitionBase(owner, std::move(held)), component_(component) {}

HRESULT CKxDerivedAssemblyDefinitionCore::get_Type(LONG* type) {
  // Asks only for a node, not for a current one, so a stale definition can still tell its type.
  KX_REQUIRE(Node(), E_NOINTERFACE);
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_Occurrences(DerivedAssemblyOccurrences** result) {
  KX_CLEAR_OUT(result);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  return KxMakeDerivedAssemblyOccurrences(*this, RDxPassiveOccPath(), result);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_BodyInclusion(LONG inclusion) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  // The fallback for a code without a row. 0x6A02 becomes state 2, while 0x6A04 finds no row and
  // stays kMixed, which get_BodyInclusion turns back into 0x6A04.
  int state = KxDerivedOccurrenceState::kMixed;
  KxOccurrenceStateOfCode(inclusion, state);
  tree->bodies.SetState(state);
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_BodyInclusion(LONG* inclusion) {
  KX_REQUIRE(Node(), E_NOINTERFACE);
  KX_REQUIRE(inclusion, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  const int state = tree->bodies.GetState() & KxDerivedState::kMask;
  // Lets through only kMixed and the states that the table knows, 2 and 10 to 14. Without this
  // test an unexpected state would be reported as 0x6A04, as if it were mixed.
  KX_REQUIRE(
      state == KxDerivedOccurrenceState::kMixed || state == 2 || (state >= 10 && state <= 14),
      E_FAIL);
  return KxGetValue(KxCodeOfOccurrenceState(state), inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_ScaleFactor(double* factor) {
  KX_REQUIRE(factor, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  // NaN fails the comparison with 0 and infinity fails isfinite, so a caller never receives a
  // scale that it cannot multiply by.
  KX_REQUIRE(tree->transform.scale > 0 && std::isfinite(tree->transform.scale), E_FAIL);
  return KxGetValue(tree->transform.scale, factor);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_ScaleFactor(double factor) {
  // The lower bound is strict and the upper one has a tolerance: 0.000001 is refused, 1000 passes,
  // and 1000.1 is refused because 0.1 exceeds the resolution. NaN fails the first comparison. The
  // factor is judged before the tree, so a bad one gives E_INVALIDARG even on a stale definition.
  KX_REQUIRE(factor > kResolution && !(factor - 1000 > kResolution),
             KxRefuseArgument(E_INVALIDARG, L"ScaleFactor", KxArgumentFault::kOutOfRange));
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  tree->transform.scale = factor;
  return S_OK;
}

// The tree counts mirror planes from 1 to 3 and uses 0 for none, while the codes put none last: 2
// gives 0x6B02 and 0 gives 0x6B04. A number outside 0 to 3 gives E_FAIL instead of a made-up code.
HRESULT CKxDerivedAssemblyDefinitionCore::get_MirrorPlane(LONG* plane) {
  KX_REQUIRE(plane, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  const int mirror = tree->transform.mirror;
  KX_REQUIRE(mirror >= 0 && mirror <= 3, E_FAIL);
  return KxGetValue(mirror == 0 ? LONG{0x6B04} : LONG{0x6B00 + mirror}, plane);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_MirrorPlane(LONG plane) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  KX_REQUIRE(plane >= 0x6B01 && plane <= 0x6B04,
             KxRefuseArgument(E_INVALIDARG, L"MirrorPlane", KxArgumentFault::kUnknownCode));
  // The reverse of get_MirrorPlane: 0x6B03 is stored as 3, and 0x6B04 as 0 rather than 4.
  tree->transform.mirror = plane == 0x6B04 ? 0 : static_cast<int>(plane - 0x6B00);
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_RMMFlag(VARIANT_BOOL flag) {
  return SetFlag(&KxDerivedAssemblyTree::rmm, flag, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_RMMFlag(VARIANT_BOOL* flag) {
  return GetFlag(&KxDerivedAssemblyTree::rmm, flag, E_NOINTERFACE);
}

// Another way to set the derive style: true chooses 0x13B01 and false 0x13B02. Live runs first, so
// a stale definition keeps its style.
HRESULT CKxDerivedAssemblyDefinitionCore::put_UnmergedFaces(VARIANT_BOOL unmerged) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  const bool flag = unmerged != VARIANT_FALSE;
  KX_TRY(put_DeriveStyle(flag ? 0x13B01 : 0x13B02));
  // Set here because put_DeriveStyle does not write to the tree. The flag has the opposite sense
  // of the property.
  tree->mergeFaces = !flag;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_UnmergedFaces(VARIANT_BOOL* unmerged) {
  KX_REQUIRE(unmerged, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_NOINTERFACE));
  LONG style = 0;
  KX_TRY(get_DeriveStyle(&style));
  // The answer comes from the style, not from mergeFaces, so 0x13B03 and 0x13B04 read as false
  // just as 0x13B02 does.
  return KxGetFlag(style == 0x13B01, unmerged);
}

// Folds two flags into one code. patchHoles is looked at first, so when it is off the option is
// 0x15901 whatever patchAllHoles holds. The outputs are written only after every check has passed,
// and reserved is always 0.
HRESULT CKxDerivedAssemblyDefinitionCore::GetHolePatchingOptions(LONG* option, double* minimum,
                                                                 double* maximum,
                                                                 LONGLONG* reserved) {
  KX_REQUIRE(option && minimum && maximum && reserved, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  *option = !tree->patchHoles ? 0x15901 : tree->patchAllHoles ? 0x15902 : 0x15903;
  *minimum = tree->minHolePerimeter;
  *maximum = tree->maxHolePerimeter;
  *reserved = 0;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::SetHolePatchingOptions(LONG option, double minimum,
                                                                 double maximum) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  KX_REQUIRE(option >= 0x15901 && option <= 0x15903, E_INVALIDARG);
  // The option is split into two flags: 0x15901 clears both, 0x15902 sets both, and 0x15903 sets
  // patchHoles alone. The two perimeters are stored with every option, even the one that patches
  // nothing.
  tree->patchHoles = option != 0x15901;
  tree->patchAllHoles = option == 0x15902;
  tree->minHolePerimeter = minimum;
  tree->maxHolePerimeter = maximum;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::GetRemovePartsBySize(VARIANT_BOOL* remove,
                                                               LONG* percentage) {
  KX_REQUIRE(remove && percentage, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  *remove = tree->removeBySize ? VARIANT_TRUE : VARIANT_FALSE;
  *percentage = static_cast<LONG>(tree->smallPartRatio * 100);
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::SetRemovePartsBySize(VARIANT_BOOL remove,
                                                               LONG percentage) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  tree->removeBySize = remove != VARIANT_FALSE;
  // The tree holds a fraction, not a percentage: 25 is stored as 0.25.
  tree->smallPartRatio = percentage * 0.01;
  return S_OK;
}

// Works like GetHolePatchingOptions: removeByVisibility decides first, and wholePartsOnly only
// tells 0x15A02 from 0x15A03.
HRESULT CKxDerivedAssemblyDefinitionCore::GetRemoveByVisibility(LONG* option, LONG* percentage,
                                                                VARIANT_BOOL* ignoreSurfaces) {
  KX_REQUIRE(option && percentage && ignoreSurfaces, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  *option = !tree->removeByVisibility ? 0x15A01 : tree->wholePartsOnly ? 0x15A02 : 0x15A03;
  *percentage = static_cast<LONG>(tree->visibilityPercent * 100);
  *ignoreSurfaces = tree->ignoreSurfaces ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::SetRemoveByVisibility(LONG option, LONG percentage,
                                                                VARIANT_BOOL ignoreSurfaces) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  // Stands before the first write, so an unknown option leaves all four fields as they were.
  KX_REQUIRE(option >= 0x15A01 && option <= 0x15A03, E_INVALIDARG);
  tree->removeByVisibility = option != 0x15A01;
  tree->wholePartsOnly = option == 0x15A02;
  // A fraction despite the field's name: 50 is stored as 0.5.
  tree->visibilityPercent = percentage * 0.01;
  tree->ignoreSurfaces = ignoreSurfaces != VARIANT_FALSE;
  return S_OK;
}

// Serves the inclusion getters of the single folders. Only the two plain states have codes of
// their own; any other state of the folder reads as 0x6A04. A type for which the tree has no
// folder gives E_FAIL.
HRESULT CKxDerivedAssemblyDefinitionCore::GetFolderInclusion(int type, LONG* inclusion) {
  KX_REQUIRE(inclusion, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const KxDerivedNode* folder = tree->Folder(type);
  KX_REQUIRE(folder, E_FAIL);
  const int state = folder->GetState() & KxDerivedState::kMask;
  return KxGetValue(state == KxDerivedState::kIncluded   ? LONG{0x6A01}
                    : state == KxDerivedState::kExcluded ? LONG{0x6A02}
                                                         : LONG{0x6A04},
                    inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::SetFolderInclusion(int type, LONG inclusion) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  KxDerivedNode* folder = tree->Folder(type);
  KX_REQUIRE(folder, E_FAIL);
  // 0x6A04 succeeds without changing anything, so a caller can put back a value that it got from
  // GetFolderInclusion. The test must come before the next one, which would refuse that code.
  KX_REQUIRE(inclusion != 0x6A04, S_OK);
  KX_REQUIRE(inclusion == 0x6A01 || inclusion == 0x6A02, E_INVALIDARG);
  folder->SetState(inclusion == 0x6A01 ? KxDerivedState::kIncluded : KxDerivedState::kExcluded);
  return S_OK;
}

// For new definitions only.
HRESULT CKxDerivedAssemblyDefinitionCore::IncludeAllOf(int type) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  // A collector means that the node already belongs to a derived assembly in the document; the
  // call is then refused and nothing is included.
  KX_REQUIRE(!Node()->collector, E_INVALIDARG);
  // Looks through the direct children of others and includes each folder of the type. If there is
  // none, the call still succeeds, unlike SetFolderInclusion, which gives E_FAIL for a missing
  // folder.
  for (KxDerivedNode& folder : tree->others.children) {
    if (folder.folder == type)
      folder.SetState(KxDerivedState::kIncluded);
  }
  return S_OK;
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_qBindDefinitionsInclusion(LONG* inclusion) {
  return GetFolderInclusion(KxDerivedFolder::kInterfaces, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_qBindDefinitionsInclusion(LONG inclusion) {
  return SetFolderInclusion(KxDerivedFolder::kInterfaces, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_ParametersInclusion(LONG* inclusion) {
  return GetFolderInclusion(KxDerivedFolder::kParameters, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_ParametersInclusion(LONG inclusion) {
  return SetFolderInclusion(KxDerivedFolder::kParameters, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_SketchesInclusion(LONG* inclusion) {
  return GetFolderInclusion(KxDerivedFolder::kSketches, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_SketchesInclusion(LONG inclusion) {
  return SetFolderInclusion(KxDerivedFolder::kSketches, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_Folder9Inclusion(LONG* inclusion) {
  // The property named after folder 9 works on the folder of type kOthers, as do its setter and
  // IncludeAllFolder9.
  return GetFolderInclusion(KxDerivedFolder::kOthers, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_Folder9Inclusion(LONG inclusion) {
  return SetFolderInclusion(KxDerivedFolder::kOthers, inclusion);
}

HRESULT CKxDerivedAssemblyDefinitionCore::IncludeAllSketches() {
  return IncludeAllOf(KxDerivedFolder::kSketches);
}

HRESULT CKxDerivedAssemblyDefinitionCore::IncludeAllFolder9() {
  return IncludeAllOf(KxDerivedFolder::kOthers);
}

HRESULT CKxDerivedAssemblyDefinitionCore::IncludeAllParameters() {
  return IncludeAllOf(KxDerivedFolder::kParameters);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_MaintainSketchFormatting(VARIANT_BOOL maintain) {
  return SetFlag(&KxDerivedAssemblyTree::maintainSketchFormatting, maintain, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_MaintainSketchFormatting(VARIANT_BOOL* maintain) {
  return GetFlag(&KxDerivedAssemblyTree::maintainSketchFormatting, maintain, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionCore::put_UseOrientedBoundingBox(VARIANT_BOOL use) {
  return SetFlag(&KxDerivedAssemblyTree::useOrientedBoundingBox, use, E_NOINTERFACE);
}

HRESULT CKxDerivedAssemblyDefinitionCore::get_UseOrientedBoundingBox(VARIANT_BOOL* use) {
  return GetFlag(&KxDerivedAssemblyTree::useOrientedBoundingBox, use, E_NOINTERFACE);
}

// Accepts only a definition whose own object is a CKxDerivedAssemblyDefinitionCore with a node;
// anything else gives E_FAIL. GetStyle also checks that the definition is current, so a stale one
// fails here too. Callers must go by the result and not by prepared, which may be set even on
// failure.
HRESULT KxPrepareDerivedAssemblyDefinition(DerivedAssemblyDefinition* definition,
                                           CKxDerivedAssemblyDefinitionBase*& prepared,
                                           LONG& style) {
  prepared = KxOwnObject<CKxDerivedAssemblyDefinitionCore>(definition);
  KX_REQUIRE(prepared && prepared->Node(), E_FAIL);
  return prepared->GetStyle(style);
}
