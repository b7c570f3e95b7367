// What a derived part costs to add, each from a one-block source of its own, and what reading,
// scaling and applying one definition costs, in a part of 2,000 derived parts over one of 100.

#include <string>
#include <vector>

#include "figures.h"
#include "idl/components/derived_parts.h"
#include "idl/components/reference_components.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr int kFewParts = 100;
constexpr int kManyParts = 2'000;
constexpr int kTimedAdds = 20;
constexpr int kTimedEdits = 50;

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

}  // namespace

Figures ComponentFigures() {
  return {{"derived_add_growth", AddGrowth}, {"derived_edit_growth", EditGrowth}};
}
