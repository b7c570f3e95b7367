// What reading a drawing laid under a part costs: the time per record of the first look at the
// root block of a drawing of 20,000 records over one of 1,000, each of 100-record blocks that the
// root inserts once.

#include <string>

#include "dwgsvc/seed.h"
#include "figures.h"
#include "idl/components/reference_components.h"
#include "idl/underlays/dwg.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr int kRecordsPerBlock = 100;
constexpr int kFewRecords = 1'000;
constexpr int kManyRecords = 20'000;

// A drawing of so many records: the root's block references, and the lines of the blocks that
// they insert.
std::wstring SeedDrawing(int records) {
  const std::wstring name = L"bench-" + std::to_wstring(records) + L".dwg";
  KxDwgDrawing& drawing = KxSeedDwgDrawing(name, {L"0"});
  auto& root = drawing.Block(KxDwgDrawing::kRootBlock);
  for (int block = 0; block < records / kRecordsPerBlock; ++block) {
    const std::wstring blockName = L"Block" + std::to_wstring(block);
    root.push_back(
        KxDwgBlockReferenceRecord(L"Insert" + std::to_wstring(block), blockName,
                                  ZmGeMatrix3d::translation(ZmGeVector3d(10.0 * block, 0, 0))));
    auto& lines = drawing.Block(blockName);
    for (int line = 1; line < kRecordsPerBlock; ++line) {
      lines.push_back(
          KxDwgLineRecord(L"Line" + std::to_wstring(line), {0, 0, 0}, {1.0 * line, 1, 0}));
    }
  }
  return name;
}

double LoadGrowth() {
  const auto secondsEach = [](int records) {
    const std::wstring file = SeedDrawing(records);
    const CComPtr<HostDocument> part = NewPart();
    CComPtr<IDispatch> hub;
    Check(part->get_ReferenceComponents(&hub));
    CComPtr<ImportedComponents> components;
    Check(CComQIPtr<ReferenceComponents>(hub)->get_ImportedComponents(&components));
    CComPtr<ImportedComponentDefinition> definition;
    Check(components->CreateDefinition(CComBSTR(file.c_str()).m_str, &definition));
    CComPtr<ImportedComponent> component;
    Check(components->Add(definition, &component));
    const CComQIPtr<ImportedDWGComponent> underlay(component);
    const double seconds = Seconds([&] {
      CComPtr<DWGBlockDefinition> root;
      Check(underlay->get_RootBlockDefinition(&root));
    });
    KxDwgDrawing::ForgetAll();
    return seconds / records;
  };
  return secondsEach(kManyRecords) / secondsEach(kFewRecords);
}

}  // namespace

Figures DwgFigures() {
  return {{"dwg_load_growth", LoadGrowth}};
}
