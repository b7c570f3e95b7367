/*
 * Keeps a document's design views, positional representations and levels of detail as named items
 * in one attribute of its root, and answers what each shows, places or suppresses. Reads go
 * through one class template, installed under a part and an assembly interface, whose methods find
 * the attribute and look an item up by name or id. Writes go through the seeding and renaming
 * functions, which refuse bad input before they open a transaction on the root. The master has no
 * item: an empty name, the master's name or id 0 stands for it. KxInstallDesignViewUtil has to run
 * before code that asks for the interfaces.
 */
#include "compmodel/design_view_util.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/assembly.h"
#include "modelquery/shape.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/node.h"
#include "tablemodel/model_states.h"

RSE_DEFINE_OBJECT(RDxRepresentationSet);

namespace {

// Whether the path is one of the occurrences, or leads below one of them.
bool IsAtOrBelow(const RDxPassiveOccPath& path, const std::vector<RDxPassiveOccPath>& occurrences) {
  const RDxPassiveOccPath::Ids& ids = path.GetIds();
  return std::ranges::any_of(occurrences, [&](const RDxPassiveOccPath& occurrence) {
    const RDxPassiveOccPath::Ids& prefix = occurrence.GetIds();
    // Hiding {3, 7} takes in {3, 7} and {3, 7, 2}, but neither {3} nor {7, 3}. An empty prefix
    // would match every path, so it matches none. The sizes are compared first because std::equal
    // reads as many ids of the path as the prefix has.
    return !prefix.empty() && prefix.size() <= ids.size() &&
           std::equal(prefix.begin(), prefix.end(), ids.begin());
  });
}

}  // namespace

bool KxDesignView::HidesNode(const RDxNode& node) const {
  return std::find(hiddenNodes.begin(), hiddenNodes.end(), node.GetNodeId()) != hiddenNodes.end();
}

bool KxDesignView::HidesOccurrence(const RDxPassiveOccPath& path) const {
  return IsAtOrBelow(path, hiddenOccurrences);
}

// Matches the whole path alone: a path below a placed occurrence gets null here, unlike in
// Suppresses. The pointer leads into placements and lasts no longer than that vector stays
// unchanged.
const ZmGeMatrix3d* KxArrangement::PlacementOf(const RDxPassiveOccPath& path) const {
  const auto found = std::ranges::find(placements, path, &KxOccurrencePlacement::path);
  return found == placements.end() ? nullptr : &found->placement;
}

bool KxArrangement::Suppresses(const RDxPassiveOccPath& path) const {
  return IsAtOrBelow(path, suppressed);
}

const RDxRepresentationSet* RDxRepresentationSet::Of(const RDxComplexTemplate& root) {
  return KxFindAttribute<RDxRepresentationSet>(&root);
}

// The result points into the set's own list, so it must not be held across an edit that adds a
// view.
const KxDesignView* RDxRepresentationSet::FindDesignView(const std::wstring& name) const {
  for (const KxDesignView& view : *views_) {
    if (view.name == name)
      return &view;
  }
  return nullptr;
}

const KxPositionalRepresentation* RDxRepresentationSet::FindPositional(
    const std::wstring& name) const {
  for (const KxPositionalRepresentation& positional : *positionals_) {
    if (positional.name == name)
      return &positional;
  }
  return nullptr;
}

const KxPositionalRepresentation* RDxRepresentationSet::FindPositional(ULONG id) const {
  for (const KxPositionalRepresentation& positional : *positionals_) {
    if (positional.id == id)
      return &positional;
  }
  return nullptr;
}

const KxLevelOfDetail* RDxRepresentationSet::FindLevelOfDetail(const std::wstring& name) const {
  const auto found = std::ranges::find(*levels_, name, &KxLevelOfDetail::name);
  return found == levels_->end() ? nullptr : &*found;
}

void RDxRepresentationSet::AddDesignView(KxDesignView view) {
  views_.Edit([&](std::vector<KxDesignView>& views) { views.push_back(std::move(view)); });
}

ULONG RDxRepresentationSet::AddPositional(std::wstring name,
                                          std::vector<KxOccurrencePlacement> placements) {
  // Counted outside the undo history: an id that an undo took back is never given to another,
  // which what named the first would take for it.
  static std::atomic<ULONG> last{0};
  // Counting up before use makes the first id 1, which leaves 0 free to mean the master. The
  // counter is shared by every set in the process, so two documents do not get the same id from it
  // either.
  const ULONG id = ++last;
  positionals_.Edit([&](std::vector<KxPositionalRepresentation>& positionals) {
    positionals.push_back({id, std::move(name), std::move(placements)});
  });
  return id;
}

// The id stays as it is, so whatever recorded it finds the new name through KxPositionalNameNow.
void RDxRepresentationSet::RenamePositional(ULONG id, std::wstring name) {
  positionals_.Edit([&](std::vector<KxPositionalRepresentation>& positionals) {
    for (KxPositionalRepresentation& positional : positionals) {
      if (positional.id == id)
        positional.name = name;
    }
  });
}

void RDxRepresentationSet::AddLevelOfDetail(KxLevelOfDetail level) {
  levels_.Edit([&](std::vector<KxLevelOfDetail>& levels) { levels.push_back(std::move(level)); });
}

namespace {

bool IsMaster(const std::wstring& name) {
  return name.empty() || name == kMasterRepresentationName;
}

// Whether a name may be given to a new one: not empty, not the master's, not one of the same kind
// that the document has.
bool IsFreshName(const std::wstring& name, bool taken) {
  return !IsMaster(name) && !taken;
}

// E_INVALIDARG unless each path leads to an occurrence of the document, and only once.
HRESULT CheckOccurrences(const RDxComplexTemplate& root,
                         const std::vector<RDxPassiveOccPath>& paths) {
  const auto* component = KxMetaCast<RDxComponent>(&root);
  for (auto path = paths.begin(); path != paths.end(); ++path) {
    ZmGeMatrix3d placement;
    // A root that is no component has no occurrences, so any path fails there, while an empty list
    // passes for every root.
    KX_REQUIRE(component && RDxKxUtil::PlacedAt(*component, *path, placement), E_INVALIDARG);
    // Searches just the paths before this one, where std::find returns its end, the path itself,
    // if there is no earlier equal. For {A, B, A} the third path finds the first and the list is
    // refused.
    KX_REQUIRE(std::find(paths.begin(), path, *path) == path, E_INVALIDARG);
  }
  return S_OK;
}

// Whether the motion keeps lengths and hands: what an occurrence can be placed by.
bool IsRigid(const ZmGeMatrix3d& motion) {
  // The determinant keeps out mirrors: diag(1, 1, -1) preserves lengths, but its determinant is
  // -1.
  return MIxIsRigidMotion(motion) && motion.determinant() > 0;
}

// Looks the attribute up inside the transaction and adds it on the first edit, so a new set and
// its first item belong to the same transaction. Callers check their input beforehand, as the edit
// has no way to report a failure.
HRESULT Seed(RDxComplexTemplate& root, const std::function<void(RDxRepresentationSet&)>& edit) {
  return root.Transact(L"Representations", [&] {
    auto* set = KxFindAttribute<RDxRepresentationSet>(&root);
    edit(set ? *set : *root.AddAttribute<RDxRepresentationSet>());
  });
}

// The interface is the base, so parts and assemblies share one implementation. It adds no data of
// its own: every answer is read from the root passed in, and one instance serves all documents.
template <class Base>
class DesignViewUtil : public Base {
 public:
  HRESULT IsNodeShown(const RDxComplexTemplate& root, const RDxPassiveOccPath& path,
                      const RDxNode& node, const std::wstring& view, bool& shown) const override {
    // Without a path the node has to be the root document's own; with one it may belong to another
    // database, that of a component.
    KX_REQUIRE(!node.IsDeleted() && (!path.IsEmpty() || node.Database() == root.Database()),
               E_INVALIDARG);
    if (IsMaster(view)) {
      // The master answers here for the document's own nodes alone; a path together with it fails.
      KX_REQUIRE(path.IsEmpty(), E_FAIL);
      shown = node.IsSceneVisible();
      return S_OK;
    }
    const KxDesignView* found = Find(root, view);
    KX_REQUIRE(found, E_FAIL);
    if (path.IsEmpty()) {
      // A view can only hide. A node that is invisible in its own scene stays so in every view.
      shown = node.IsSceneVisible() && !found->HidesNode(node);
    } else {
      // Below an occurrence the node ids are not consulted: they number nodes of the root's
      // database, and the same number could name another node in the component's.
      shown = node.IsSceneVisible() && !found->HidesOccurrence(path);
    }
    return S_OK;
  }

  HRESULT IsOccurrenceShown(const RDxComplexTemplate& root, const std::wstring& view,
                            const RDxPassiveOccPath& path, bool& shown) const override {
    if (IsMaster(view)) {
      shown = true;
      return S_OK;
    }
    const KxDesignView* found = Find(root, view);
    KX_REQUIRE(found, E_FAIL);
    // The path is not looked up in the document, so one that leads nowhere counts as shown unless
    // it runs at or below a hidden occurrence.
    shown = !found->HidesOccurrence(path);
    return S_OK;
  }

  std::vector<std::wstring> DesignViewNames(const RDxComplexTemplate& root) const override {
    return NamesOf(root, &RDxRepresentationSet::DesignViews);
  }

  bool HasDesignView(const RDxComplexTemplate& root, const std::wstring& name) const override {
    return IsMaster(name) || Find(root, name);
  }

  std::wstring ActiveDesignView(const RDxComplexTemplate&) const override {
    return kMasterRepresentationName;
  }

  std::vector<std::wstring> PositionalNames(const RDxComplexTemplate& root) const override {
    return NamesOf(root, &RDxRepresentationSet::Positionals);
  }

  HRESULT FindPositional(const RDxComplexTemplate& root, const std::wstring& name,
                         ULONG& id) const override {
    // A failed search also leaves 0, which is the master's id, so callers have to go by the result
    // code to tell the two apart.
    id = 0;
    if (IsMaster(name))
      return S_OK;
    const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
    const KxPositionalRepresentation* found = set ? set->FindPositional(name) : nullptr;
    KX_REQUIRE(found, E_FAIL);
    id = found->id;
    return S_OK;
  }

  HRESULT PositionalName(const RDxComplexTemplate& root, ULONG id,
                         std::wstring& name) const override {
    if (!id) {
      name = kMasterRepresentationName;
      return S_OK;
    }
    const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
    const KxPositionalRepresentation* found = set ? set->FindPositional(id) : nullptr;
    KX_REQUIRE(found, E_FAIL);
    name = found->name;
    return S_OK;
  }

  std::wstring ActivePositional(const RDxComplexTemplate&) const override {
    return kMasterRepresentationName;
  }

  // A model state is a level of detail as well, by its name as the document's states name it.
  std::vector<std::wstring> LevelOfDetailNames(const RDxComplexTemplate& root) const override {
    std::vector<std::wstring> names = {kMasterRepresentationName};
    if (const auto* table = KxFindAttribute<RDxDeselTable>(&root)) {
      for (const UFKxRepInfo& info : table->RepInfos()) {
        // The names gathered so far include the master's, so a state that bears it, or repeats an
        // earlier state's name, is listed once.
        if (info.Type != 4 && std::ranges::find(names, info.Name) == names.end())
          names.push_back(info.Name);
      }
    }
    if (const RDxRepresentationSet* set = RDxRepresentationSet::Of(root)) {
      for (const KxLevelOfDetail& level : set->LevelsOfDetail())
        names.push_back(level.name);
    }
    return names;
  }

  bool HasLevelOfDetail(const RDxComplexTemplate& root, const std::wstring& name) const override {
    const std::vector<std::wstring> names = LevelOfDetailNames(root);
    // The list holds the master under its full name only; IsMaster is what lets the empty name
    // through.
    return IsMaster(name) || std::ranges::find(names, name) != names.end();
  }

  HRESULT GetArrangement(const RDxComplexTemplate& root, ULONG positional,
                         const std::wstring& levelOfDetail,
                         KxArrangement& arrangement) const override {
    arrangement = {};
    // Once this holds, a name that the set lacks is the master's or a model state's, so finding no
    // level below is no failure and leaves nothing suppressed.
    KX_REQUIRE(HasLevelOfDetail(root, levelOfDetail), E_FAIL);
    const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
    const KxPositionalRepresentation* placed = set ? set->FindPositional(positional) : nullptr;
    // Id 0 is the master and moves nothing; any other id has to be found. The arrangement was
    // emptied at the start, so a failure leaves no earlier content in it.
    KX_REQUIRE(!positional || placed, E_FAIL);
    if (placed)
      arrangement.placements = placed->placements;
    // A model state of the name suppresses nothing that a level of detail would.
    if (const KxLevelOfDetail* level = set ? set->FindLevelOfDetail(levelOfDetail) : nullptr)
      arrangement.suppressed = level->suppressed;
    return S_OK;
  }

 private:
  // The master's name, then those of the items of a kind.
  template <class Item>
  static std::vector<std::wstring> NamesOf(const RDxComplexTemplate& root,
                                           const std::vector<Item>& (RDxRepresentationSet::*items)()
                                               const) {
    std::vector<std::wstring> names = {kMasterRepresentationName};
    if (const RDxRepresentationSet* set = RDxRepresentationSet::Of(root)) {
      for (const Item& item : (set->*items)())
        names.push_back(item.name);
    }
    return names;
  }

  static const KxDesignView* Find(const RDxComplexTemplate& root, const std::wstring& name) {
    const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
    return set ? set->FindDesignView(name) : nullptr;
  }
};

using PartDesignViewUtil = DesignViewUtil<IFxPartDesignViewUtil>;
using AssemblyDesignViewUtil = DesignViewUtil<IFxAssemblyDesignViewUtil>;

}  // namespace

HRESULT KxSeedDesignView(RDxComplexTemplate& root, const std::wstring& name,
                         std::vector<RDxNodeId> hiddenNodes,
                         std::vector<RDxPassiveOccPath> hiddenOccurrences) {
  const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
  // The names of each kind are separate: a positional representation may bear the same name as a
  // design view.
  KX_REQUIRE(IsFreshName(name, set && set->FindDesignView(name)), E_INVALIDARG);
  KxDesignView view{name, std::move(hiddenNodes), std::move(hiddenOccurrences)};
  for (RDxNodeId id : view.hiddenNodes) {
    // Looks each id up in the root's own database, which is why IsNodeShown compares ids only for
    // nodes without a path.
    const auto* node = dynamic_cast<const RDxNode*>(root.Database()->FindByNumber(id));
    KX_REQUIRE(node && !node->IsDeleted(), E_INVALIDARG);
  }
  return Seed(root, [&](RDxRepresentationSet& set) { set.AddDesignView(std::move(view)); });
}

HRESULT KxSeedPositionalRepresentation(RDxComplexTemplate& root, const std::wstring& name,
                                       ULONG& id, std::vector<KxOccurrencePlacement> placements) {
  id = 0;
  const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
  KX_REQUIRE(IsFreshName(name, set && set->FindPositional(name)), E_INVALIDARG);
  std::vector<RDxPassiveOccPath> paths;
  for (const KxOccurrencePlacement& placed : placements) {
    // One mirrored or scaled placement refuses the whole list before anything is written.
    KX_REQUIRE(IsRigid(placed.placement), E_INVALIDARG);
    paths.push_back(placed.path);
  }
  KX_TRY(CheckOccurrences(root, paths));
  return Seed(root, [&](RDxRepresentationSet& edited) {
    id = edited.AddPositional(name, std::move(placements));
  });
}

HRESULT KxRenamePositionalRepresentation(RDxComplexTemplate& root, ULONG id,
                                         const std::wstring& name) {
  const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
  // The master, id 0, is not in the set and so cannot be renamed.
  KX_REQUIRE(set && set->FindPositional(id), E_INVALIDARG);
  // The representation's present name counts as taken too, so giving it again is E_INVALIDARG.
  KX_REQUIRE(IsFreshName(name, set->FindPositional(name)), E_INVALIDARG);
  return Seed(root, [&](RDxRepresentationSet& edited) { edited.RenamePositional(id, name); });
}

HRESULT KxSeedLevelOfDetail(RDxComplexTemplate& root, const std::wstring& name,
                            std::vector<RDxPassiveOccPath> suppressed) {
  // Nor the name of a model state, which is a level of detail already.
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(root);
  // HasLevelOfDetail covers the master, the listed model states and the stored levels at once, so
  // the new name is checked against all of them.
  KX_REQUIRE(views && IsFreshName(name, views->HasLevelOfDetail(root, name)), E_INVALIDARG);
  KX_TRY(CheckOccurrences(root, suppressed));
  return Seed(root, [&](RDxRepresentationSet& edited) {
    edited.AddLevelOfDetail({name, std::move(suppressed)});
  });
}

std::wstring KxPositionalNameNow(const RDxComplexTemplate& root, ULONG id,
                                 const std::wstring& name) {
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(root);
  std::wstring now;
  // Prefers the name that the id has now and falls back on the one recorded. With id 3 recorded as
  // "Open" and since renamed "Wide" the answer is "Wide"; if id 3 is no longer in the set, it is
  // "Open". Id 0 gives the recorded name without a search.
  return id && views && SUCCEEDED(views->PositionalName(root, id, now)) ? now : name;
}

// Any root that is not an assembly gets the part interface.
const IFxDesignViewUtil* KxDesignViewUtilOf(const RDxComplexTemplate& root) {
  if (KxMetaCast<RDxAssembly>(&root))
    return KxGetStaticInterface<IFxAssemblyDesignViewUtil>();
  return KxGetStaticInterface<IFxPartDesignViewUtil>();
}

void KxInstallDesignViewUtil() {
  // Each instance is added under the interface type that KxDesignViewUtilOf asks for, so the two
  // have to change together.
  RSe::StaticInterfaceSet().Add<IFxPartDesignViewUtil>(std::make_shared<PartDesignViewUtil>());
  RSe::StaticInterfaceSet().Add<IFxAssemblyDesignViewUtil>(
      std::make_shared<AssemblyDesignViewUtil>());
}
