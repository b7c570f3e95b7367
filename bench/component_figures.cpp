// What a derived part costs to add, each from a one-block source of its own, and what reading,
// scaling and applying one definition costs, in a part of 2,000 derived parts over one of 100;
// and what the deriving part's volume costs to read after one more derived cube, at 1,000 over
// 100, its volume having been read after each cube before it, as a script does, each cube a part or
// an assembly that places one.

#include <cmath>
#include <string>
#include <vector>

#include "figures.h"
#include "idl/components/derived_parts.h"
#include "idl/components/reference_components.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "script.h"

namespace {

constexpr int kFewParts = 100;
constexpr int kManyParts = 2'000;
constexpr int kTimedAdds = 20;
constexpr int kTimedEdits = 50;
constexpr int kFewCubes = 100;
constexpr int kManyCubes = 1'000;
constexpr int kTimedReads = 20;

// A part that derives so many others; those that fill it share one source.
class DerivingPart {
 public:
  explicit DerivingPart(int count) {
    CComPtr<IDispatch> hub;
    Check(part_->get_ReferenceComponents(&hub));
    Check(CComQIPtr<ReferenceComponents>(hub)->get_DerivedPartComponents(&components_));
    const std::wstring shared = NewSource();
    for (int made = 0; made < count; ++made)
      Add(shared);
  }

  // A new open part of one block, by its name.
  std::wstring NewSource() {
    const std::wstring name = L"derived-source-" + std::to_wstring(sources_.size());
    CComPtr<HostDocument> source = NewPart();
    CComPtr<SurfaceBody> block;
    Check(source->AddBlock(1, 2, 3, &block));
    Check(source->put_FullFileName(CComBSTR(name).m_str));
    sources_.push_back(source);
    return name;
  }

  CComPtr<DerivedPartComponent> Add(const std::wstring& source) {
    CComPtr<DerivedPartUniformScaleDef> definition;
    Check(components_->CreateDefinition(CComBSTR(source).m_str, &definition));
    CComPtr<DerivedPartComponent> component;
    Check(components_->Add(CComQIPtr<DerivedPartDefinition>(definition), &component));
    return component;
  }

 private:
  CComPtr<HostDocument> part_ = NewPart();
  CComPtr<DerivedPartComponents> components_;
  std::vector<CComPtr<HostDocument>> sources_;
};

double AddGrowth() {
  const auto secondsEach = [](int count) {
    DerivingPart part(count);
    std::vector<std::wstring> sources;
    for (int made = 0; made < kTimedAdds; ++made)
      sources.push_back(part.NewSource());
    return Seconds([&] {
             for (const std::wstring& source : sources)
               part.Add(source);
           }) /
           kTimedAdds;
  };
  return secondsEach(kManyParts) / secondsEach(kFewParts);
}

double EditGrowth() {
  const auto secondsEach = [](int count) {
    DerivingPart part(count);
    const CComPtr<DerivedPartComponent> component = part.Add(part.NewSource());
    double scale = 1;
    return SecondsEach(kTimedEdits, [&] {
      CComPtr<DerivedPartDefinition> definition;
      Check(component->get_Definition(&definition));
      scale = scale == 1 ? 2 : 1;
      Check(CComQIPtr<DerivedPartUniformScaleDef>(definition)->put_ScaleFactor(scale));
      Check(component->put_Definition(definition));
    });
  };
  return secondsEach(kManyParts) / secondsEach(kFewParts);
}

// A part that derives so many 1 cm cubes, as a script makes them, reading the volume after each:
// each a part of its own, or an assembly of its own that places the one cube part that they share.
class DerivedCubes {
 public:
  DerivedCubes(int count, bool assemblies) : assemblies_(assemblies) {
    cube_(L"AddBlock", 1.0, 1.0, 1.0);
    cube_.Put(L"FullFileName", CComVariant(L"cube"));
    while (sources_.size() < static_cast<std::size_t>(count)) {
      Add();
      Volume();
    }
  }

  void Add() {
    const std::wstring name = L"cube-" + std::to_wstring(sources_.size());
    const Script source = host_(assemblies_ ? L"NewAssembly" : L"NewPart");
    if (assemblies_) {
      source(L"Place", cube_, 0.0, 0.0, 0.0);
    } else {
      source(L"AddBlock", 1.0, 1.0, 1.0);
    }
    source.Put(L"FullFileName", CComVariant(name.c_str()));
    sources_.push_back(source);
    components_(L"Add", components_(L"CreateDefinition", name.c_str()));
  }

  // Each cube's volume counts once.
  double Volume() const {
    const double volume = part_(L"MassProperties")(L"Volume").Number();
    Check(std::abs(volume - static_cast<double>(sources_.size())) < 1e-9 ? S_OK : E_UNEXPECTED);
    return volume;
  }

 private:
  const bool assemblies_;
  const Script host_ = ScriptHost();
  const Script cube_ = host_(L"NewPart");
  const Script part_ = host_(L"NewPart");
  const Script components_ = part_(L"ReferenceComponents")(
      assemblies_ ? L"DerivedAssemblyComponents" : L"DerivedPartComponents");
  std::vector<Script> sources_;
};

double VolumeGrowthOf(bool assemblies) {
  const auto secondsEach = [&](int count) {
    DerivedCubes part(count, assemblies);
    double total = 0;
    for (int timed = 0; timed < kTimedReads; ++timed) {
      part.Add();
      total += Seconds([&] { part.Volume(); });
    }
    return total / kTimedReads;
  };
  return secondsEach(kManyCubes) / secondsEach(kFewCubes);
}

double VolumeGrowth() {
  return VolumeGrowthOf(false);
}

double AssemblyVolumeGrowth() {
  return VolumeGrowthOf(true);
}

}  // namespace

Figures ComponentFigures() {
  return {{"derived_add_growth", AddGrowth},
          {"derived_edit_growth", EditGrowth},
          {"derived_volume_growth", VolumeGrowth},
          {"derived_assembly_volume_growth", AssemblyVolumeGrowth}};
}
