/*
 * Keeps the stamp templates in one registry and builds stamps from them. Register files a template
 * under a new guid; placed stamps and punch tools carry that guid, and GetTemplate leads from it
 * back to the template. KxMakeqStamp creates a stamp with a model parameter for each parameter
 * input, in the slot of the input's position. Other functions read back the stamps of a component,
 * the sketches of a punch tool and the texts of grids and parameters.
 */
#include "tablemodel/qstamp.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <memory>
#include <mutex>

#include "apikit/early_return.h"
#include "dsgmodel/component.h"
#include "dsgmodel/sketch/sketch.h"
#include "paramcore/browser_util.h"
#include "paramcore/complex_template.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "paramcore/units/unit_context.h"
#include "sheetmodel/punch_tool.h"

RSE_DEFINE_OBJECT(RDxqStampFeature);

namespace {

// The lock guards byGuid. Templates sit behind unique_ptr, so their addresses hold when the map
// grows, and nothing here erases an entry. That lets lookups return pointers that outlast the
// lock.
struct Registry {
  std::mutex lock;
  std::map<UTxGUID, std::unique_ptr<KxqStampTemplate>> byGuid;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  return std::ranges::equal(
      a, b, [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// The caller must hold the lock. A thread cannot lock a std::mutex twice, so Register uses this
// and not FindByFile.
const KxqStampTemplate* FindByFileLocked(Registry& registry, const std::wstring& fileName) {
  for (const auto& [guid, stamp] : registry.byGuid) {
    if (SameName(stamp->fileName, fileName)) {
      return stamp.get();
    }
  }
  return nullptr;
}

}  // namespace

const KxqStampTemplate& RSeTemplateMgr::Register(const KxqStampTemplate& model) {
  Registry& registry = TheRegistry();
  const std::scoped_lock held(registry.lock);
  // Registering a file name again, in whatever case, returns the first template and ignores the
  // new model. Search and insertion share one lock, so two threads cannot both add it.
  if (const KxqStampTemplate* known = FindByFileLocked(registry, model.fileName)) {
    return *known;
  }
  auto stamp = std::make_unique<KxqStampTemplate>(model);
  stamp->guid.Randomize();
  const KxqStampTemplate& kept = *stamp;
  registry.byGuid.emplace(stamp->guid, std::move(stamp));
  return kept;
}

const KxqStampTemplate* RSeTemplateMgr::GetTemplate(const UTxGUID& guid) {
  Registry& registry = TheRegistry();
  const std::scoped_lock held(registry.lock);
  const auto found = registry.byGuid.find(guid);
  return found == registry.byGuid.end() ? nullptr : found->second.get();
}

const KxqStampTemplate* RSeTemplateMgr::FindByFile(const std::wstring& fileName) {
  Registry& registry = TheRegistry();
  const std::scoped_lock held(registry.lock);
  return FindByFileLocked(registry, fileName);
}

std::vector<RDxFeature*> RDxKxUtil::GetQStampsOf(const RDxComponent& component) {
  RDxNodes nodes;
  if (const RDxFragment* fragment = component.GetFragment()) {
    for (RDxqStampFeature* stamp : fragment->GetNodes().Items<RDxqStampFeature>()) {
      if (!stamp->IsDeleted())
        nodes.push_back(stamp);
    }
    for (MBRDxPunchToolFeature* punch : fragment->GetNodes().Items<MBRDxPunchToolFeature>()) {
      if (!punch->IsDeleted())
        nodes.push_back(punch);
    }
  }
  // The nodes were gathered type by type; without the sort the punch tools would follow the
  // stamps.
  RDxBrowserUtil::SortInBrowserOrder(nodes);
  std::vector<RDxFeature*> stamps;
  for (RDxNode* node : nodes)
    stamps.push_back(static_cast<RDxFeature*>(node));
  return stamps;
}

std::optional<UTxGUID> KxStampTemplateOf(const RSeIDed* feature) {
  if (const auto* stamp = KxMetaCast<RDxqStampFeature>(feature))
    return stamp->GetStampTemplate();
  if (const auto* punch = KxMetaCast<MBRDxPunchToolFeature>(feature))
    return punch->GetStampTemplate();
  return std::nullopt;
}

std::vector<RDxPlanarSketch*> KxSketchesOfStamp(const RDxFeature& feature) {
  std::vector<RDxPlanarSketch*> sketches;
  const auto* punch = KxMetaCast<MBRDxPunchToolFeature>(&feature);
  const RDxPunchToolTransformMap* map =
      punch ? punch->GetState(MBRDxPunchToolFeature::kTransformMap) : nullptr;
  if (!map)
    return sketches;
  for (const RDxSketchOccGeom& center : map->GetCenterpoints()) {
    RDxPlanarSketch* sketch = center.GetPlanarSketch();
    // Several centres can lie on one sketch, which is listed once, at its first appearance.
    if (sketch && !sketch->IsDeleted() && std::ranges::find(sketches, sketch) == sketches.end())
      sketches.push_back(sketch);
  }
  return sketches;
}

std::wstring RDxTemplateUtil::GetSourceName(const RDxFeature* stamp) {
  const std::optional<UTxGUID> guid = KxStampTemplateOf(stamp);
  const KxqStampTemplate* source = guid ? RSeTemplateMgr::GetTemplate(*guid) : nullptr;
  return source ? source->sourceName : std::wstring();
}

std::wstring KxqStampGrid::GetField(ULONG row, ULONG column) const {
  if (row == 0)
    return column < headings.size() ? headings[column] : std::wstring();
  // A row may be shorter than the headings; its missing cells read as empty.
  if (row > rows.size() || column >= rows[row - 1].size())
    return {};
  return rows[row - 1][column];
}

ULONG KxqStampGrid::RowOfKey(const std::wstring& key) const {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!rows[row].empty() && SameName(rows[row].front(), key))
      return static_cast<ULONG>(row + 1);
  }
  return 0;
}

HRESULT KxMakeqStamp(RDxFragment& fragment, const KxqStampTemplate& stamp,
                     const std::vector<std::wstring>& expressions, const KxqStampGrid& table,
                     RDxqStampFeature*& placed) {
  // The pointer is set before the parameters are made, so after a failure it names a half-built
  // feature. Run this inside a transaction and use the pointer only on success.
  placed = fragment.Create<RDxqStampFeature>();
  placed->SetStampTemplate(stamp.guid);
  placed->SetTable(table);
  for (std::size_t position = 0; position < stamp.inputs.size(); ++position) {
    const KxqStampInputModel& input = stamp.inputs[position];
    if (input.kind != KxqStampInputKind::kParameter)
      continue;
    // Expressions line up with all inputs, not just the parameters. An absent or empty one falls
    // back to the template's expression, and an empty one there to "0". For inputs plane, width,
    // depth and expressions "", "5", the width gets 5 and the depth the template's text.
    std::wstring text = position < expressions.size() ? expressions[position] : std::wstring();
    if (text.empty())
      text = input.expression.empty() ? std::wstring(L"0") : input.expression;
    RDxReal* parameter = nullptr;
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, text, input.units, parameter));
    placed->SetState(RDxqStampFeature::ParameterSlot(position), parameter);
  }
  return S_OK;
}

std::wstring KxParameterText(const RDxReal& parameter) {
  const RDxDesignUnit* unit = RDxDesignUnit::Of(parameter.GetFragment());
  if (!unit)
    return {};
  RDxUnitContext context(unit->GetUnitManager());
  context.DisplaySettings().reuseInitialPrecision = true;
  return parameter.GetExpression().Text(context);
}
