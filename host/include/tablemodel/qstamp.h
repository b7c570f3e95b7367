#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basekit/guid.h"
#include "dsgmodel/feature.h"
#include "objstore/field.h"
#include "paramcore/units/unit_system.h"
#include "platform/export.h"
#include "tablemodel/family_table.h"

class RDxComponent;
class RDxPlanarSketch;

// What a user supplies when a stamp is placed, by the code that clients know each kind by.
enum class KxqStampInputKind : LONG {
  kParameter = 0x500E200,
  kEntity = 0x500E300,
  kWorkPlane = 0x500E400,
  kSketchPlane = 0x500E500,
  kVector = 0x500E600,
};

// One input of a template: its kind and name, the texts it shows, and for a parameter the
// expression it starts with, its units and the values it offers.
struct KxqStampInputModel {
  KxqStampInputKind kind = KxqStampInputKind::kParameter;
  std::wstring name;
  std::wstring text;
  ULONG code = 0;
  std::wstring parameterText;
  std::wstring expression;
  RDxUnitKind units = RDxUnitKind::kLength;
  std::vector<std::wstring> listItems;
  std::array<std::wstring, 4> strings;
  bool flag = false;
};

// A template's table of variants: the headings (column 0 names the variants, each further one a
// parameter input by its name), then one row for each variant, its key first. Empty for a
// template without a table.
struct KX_HOST_API KxqStampGrid {
  static constexpr wchar_t kMemberHeading[] = L"Member";

  std::vector<std::wstring> headings;
  std::vector<std::vector<std::wstring>> rows;
  // From 1.
  ULONG activeRow = 1;

  bool IsEmpty() const { return rows.empty(); }
  ULONG NumRows() const { return static_cast<ULONG>(rows.size() + 1); }
  ULONG NumCols() const { return static_cast<ULONG>(headings.size()); }
  // The heading of row 0, or a cell; empty outside the table.
  std::wstring GetField(ULONG row, ULONG column) const;
  // From 1; 0 for a key that no row has (compared without letter case).
  ULONG RowOfKey(const std::wstring& key) const;
  // The settings of cells, and of columns in row 0, by (row, column).
  std::map<std::pair<ULONG, ULONG>, KxFamilySettings> settings;
};

// A feature template that the process knows under the name of the file that holds it. Several
// placed stamps may share one.
struct KxqStampTemplate {
  UTxGUID guid;
  std::wstring fileName;
  std::wstring sourceName;
  // What a definition of the template tells: a flag and a text of its own.
  bool definitionFlag = false;
  std::wstring definitionText;
  std::vector<KxqStampInputModel> inputs;
  KxqStampGrid table;
};

// The stamp templates of the process, by identity and by file name (without letter case). They
// live outside every document, as files do.
namespace RSeTemplateMgr {

// Registers the template of the file, or answers the one registered under that name.
KX_HOST_API const KxqStampTemplate& Register(const KxqStampTemplate& stamp);
// Null when no template has that identity or file name.
KX_HOST_API const KxqStampTemplate* GetTemplate(const UTxGUID& guid);
KX_HOST_API const KxqStampTemplate* FindByFile(const std::wstring& fileName);

}  // namespace RSeTemplateMgr

// A stamp placed in a part: an instance of a registered template. It shapes nothing.
class KX_HOST_API RDxqStampFeature : public RDxFeature {
  RSE_OBJECT(RDxqStampFeature, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("6B1E0C94-3F27-4A8D-B5C2-91D4E7A0F3B6");
  static constexpr RDxTemplate kTemplate = {g_guid, L"qStamp", 0x501B600, false};

  RDxqStampFeature() : RDxFeature(kTemplate) {}

  // The identity of the registered template that it was placed from.
  const UTxGUID& GetStampTemplate() const { return *stampTemplate_; }
  void SetStampTemplate(const UTxGUID& guid) { stampTemplate_.Set(guid); }

  // Its parameter inputs' parameters stand among its states at the positions of the inputs.
  static RDxStateSlot<RDxReal> ParameterSlot(std::size_t input) { return {input}; }

  // Its own copy of the template's table, and the variant in use.
  const KxqStampGrid& GetTable() const { return *table_; }
  void SetTable(KxqStampGrid table) { table_.Set(std::move(table)); }

 private:
  RSeField<UTxGUID> stampTemplate_{this};
  RSeField<KxqStampGrid> table_{this};
};

// Within a transaction: a stamp of the template in the fragment, with one parameter for each
// parameter input at its text of `expressions` (the input's own where that is missing or empty),
// and its copy of the table. A text that is no measure of the input's kind is E_INVALIDARG.
KX_HOST_API HRESULT KxMakeqStamp(RDxFragment& fragment, const KxqStampTemplate& stamp,
                                 const std::vector<std::wstring>& expressions,
                                 const KxqStampGrid& table, RDxqStampFeature*& placed);

// The text of a parameter's expression, as the table of its document shows it.
KX_HOST_API std::wstring KxParameterText(const RDxReal& parameter);

namespace RDxKxUtil {
// The stamps placed in the component and its punch tools, which are placed from stamp templates
// too, in the browser's order.
KX_HOST_API std::vector<RDxFeature*> GetQStampsOf(const RDxComponent& component);
}  // namespace RDxKxUtil

// The sketches that a placed stamp or punch tool takes its places from, each once, in the order
// of its places: those of a punch tool's centres. A stamp of this host takes none.
KX_HOST_API std::vector<RDxPlanarSketch*> KxSketchesOfStamp(const RDxFeature& feature);

// The template that a placed stamp or punch tool is of; nothing for another node, and for a punch
// tool placed without one.
KX_HOST_API std::optional<UTxGUID> KxStampTemplateOf(const RSeIDed* feature);

namespace RDxTemplateUtil {
// The name of the source that the template of the stamp or punch tool was made from; empty for
// another node, or for one whose template the process no longer knows.
KX_HOST_API std::wstring GetSourceName(const RDxFeature* stamp);
}  // namespace RDxTemplateUtil
