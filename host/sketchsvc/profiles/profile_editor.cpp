#include "sketchsvc/profiles/profile_editor.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/profile/chains.h"
#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/profile/profile_util.h"

namespace {

using Chains = std::vector<RDxCurveChain>;

enum class Nesting { kHolesAndIslands, kAllAddMaterial };

template <class Items>
bool Holds(const Items& items, const typename Items::value_type& item) {
  return std::ranges::find(items, item) != items.end();
}

template <class Items>
Items WithoutRepeats(const Items& items) {
  Items distinct;
  std::ranges::copy_if(items, std::back_inserter(distinct),
                       [&](const auto& item) { return !Holds(distinct, item); });
  return distinct;
}

Chains ChainsAmong(RDxSketchOccGeoms geometries) {
  std::erase_if(geometries, std::not_fn(RDxProfileUtil::IsTraversable));
  return RDxFindChains(geometries);
}

bool IsClosedChain(const RDxCurveChain& chain) {
  return RDxOutlines::IsClosed(RDxShapeOf(chain));
}

std::vector<ZmGeLoop2d> ShapesOf(const Chains& chains) {
  std::vector<ZmGeLoop2d> shapes;
  std::ranges::transform(chains, std::back_inserter(shapes), RDxShapeOf);
  return shapes;
}

RDxLoops CreateLoops(RDxFragment& fragment, const Chains& chains, Nesting nesting) {
  std::vector<std::vector<std::size_t>> around(chains.size());
  if (nesting == Nesting::kHolesAndIslands) {
    around = RDxOutlines::FindSurroundings(ShapesOf(chains));
  }
  RDxLoops loops;
  for (std::size_t index = 0; index < chains.size(); ++index) {
    loops.push_back(RDxLoop::Create(fragment, chains[index], around[index].size() % 2 == 0));
  }
  return loops;
}

HRESULT RefuseCrossing() {
  return KxFailBecause(E_FAIL, L"curves of the sketch cross, and bound regions that are no loops");
}

template <class Kind>
HRESULT CreateProfile(RDxPlanarSketch& sketch, const Chains& chains, Nesting nesting,
                      const RDxStrings& texts, RDxSketch2dGeomTraverser*& profile) {
  KX_REQUIRE(!chains.empty() || !texts.empty(),
             KxFailBecause(E_FAIL, std::is_same_v<Kind, RDxOpenProfile>
                                       ? L"the sketch has no curves that chain into a path"
                                       : L"the sketch has no closed loop of curves"));
  return sketch.Transact(L"Profile", [&] {
    RDxFragment& fragment = *sketch.GetFragment();
    profile = fragment.Create<Kind>(sketch, CreateLoops(fragment, chains, nesting), texts);
  });
}

// Open chains are left out; but where curves cross they may bound a region that is no loop.
HRESULT CreateClosedProfile(RDxPlanarSketch& sketch, Chains chains, Nesting nesting,
                            const RDxStrings& texts, RDxSketch2dGeomTraverser*& profile) {
  KX_REQUIRE(RDxOutlines::AreApart(ShapesOf(chains)), RefuseCrossing());
  std::erase_if(chains, std::not_fn(IsClosedChain));
  return CreateProfile<RDxProfile>(sketch, chains, nesting, texts, profile);
}

HRESULT CreateOpenProfile(RDxPlanarSketch& sketch, const Chains& chains,
                          RDxSketch2dGeomTraverser*& profile) {
  KX_REQUIRE(RDxOutlines::AreApart(ShapesOf(chains)), RefuseCrossing());
  return CreateProfile<RDxOpenProfile>(sketch, chains, Nesting::kAllAddMaterial, {}, profile);
}

}  // namespace

HRESULT KxSketchProfileEditor::BuildRegionProfile(RDxPlanarSketch& sketch, Result profile) {
  return CreateClosedProfile(sketch, ChainsAmong(sketch.GetAllSketchOccGeoms()),
                             Nesting::kHolesAndIslands, {}, profile);
}

HRESULT KxSketchProfileEditor::BuildSeparateRegionProfile(RDxPlanarSketch& sketch, Result profile) {
  return CreateClosedProfile(sketch, ChainsAmong(sketch.GetAllSketchOccGeoms()),
                             Nesting::kAllAddMaterial, {}, profile);
}

HRESULT KxSketchProfileEditor::BuildGeometryAndTextProfile(RDxPlanarSketch& sketch,
                                                           const RDxSketchOccGeoms& geometries,
                                                           const RDxStrings& texts,
                                                           Result profile) {
  for (const RDxSketchOccGeom& geometry : geometries) {
    KX_REQUIRE(geometry.GetPlanarSketch() == &sketch, E_INVALIDARG);
  }
  for (const RDxString* text : texts) {
    KX_REQUIRE(text->GetPlanarSketch() == &sketch, E_INVALIDARG);
  }
  return CreateClosedProfile(sketch, ChainsAmong(WithoutRepeats(geometries)),
                             Nesting::kHolesAndIslands, WithoutRepeats(texts), profile);
}

HRESULT KxSketchProfileEditor::BuildOpenProfile(RDxPlanarSketch& sketch, Result profile) {
  Chains chains = ChainsAmong(sketch.GetAllSketchOccGeoms());
  if (!std::ranges::all_of(chains, IsClosedChain)) {
    std::erase_if(chains, IsClosedChain);
  }
  return CreateOpenProfile(sketch, chains, profile);
}

HRESULT KxSketchProfileEditor::BuildOpenProfileFromGeometry(RDxPlanarSketch& sketch,
                                                            const RDxSketchOccGeom& curve,
                                                            Result profile) {
  KX_REQUIRE(curve.GetPlanarSketch() == &sketch, E_INVALIDARG);
  Chains chains = ChainsAmong(sketch.GetAllSketchOccGeoms());
  std::erase_if(chains, [&](const RDxCurveChain& chain) {
    return std::ranges::find(chain, curve, &RDxDirectedCurve::curve) == chain.end();
  });
  return CreateOpenProfile(sketch, chains, profile);
}

HRESULT KxSketchProfileEditor::SetProfileFlag(RDxProfile& profile, bool stateOff) {
  return profile.Transact(L"Profile State",
                          [&] { profile.SetFlag(RDxProfile::kStateOffFlag, stateOff); });
}

HRESULT KxSketchProfileEditor::SetLoopAddsMaterial(RDxLoop& loop, bool addsMaterial) {
  return loop.Transact(L"Edit Profile", [&] { loop.SetAddsMaterial(addsMaterial); });
}

HRESULT KxSketchProfileEditor::RemoveLoopFromProfile(RDxLoop& loop) {
  return loop.Delete();
}

HRESULT KxSketchProfileEditor::RemoveStringFromProfile(RDxSketch2dGeomTraverser& profile,
                                                       RDxString& text) {
  KX_REQUIRE(Holds(profile.GetStrings(), &text), E_FAIL);
  return profile.Transact(L"Edit Profile", [&] {
    RDxNodes inputs = profile.Dependencies();
    std::erase(inputs, &text);
    profile.SetDependencies(std::move(inputs));
  });
}

HRESULT KxSketchProfileEditor::DeleteProfile(RDxSketch2dGeomTraverser& profile) {
  return profile.Delete();
}
