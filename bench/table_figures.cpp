// What switching model states and writing their table cost in a large part, over a small one.

#include <string>

#include "figures.h"
#include "heap.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/features/part_features.h"
#include "idl/features/sketched/extrude.h"
#include "idl/geometry.h"
#include "idl/parameters/collections.h"
#include "idl/parameters/parameters.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/tabledriven/model_states.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kTabledParameters = 50;
constexpr int kFewStates = 20;
constexpr int kManyStates = 400;
constexpr int kFewMembers = 100;
constexpr int kManyMembers = 2'000;
constexpr int kSwitches = 200;
constexpr int kWrites = 1'000;
constexpr int kHistorySwitches = 10'000;
constexpr int kMeasuredSwitches = 1'000;

// A part with so many model states, whose table has a column for each of so many parameters.
class StatesPart {
 public:
  StatesPart(int parameters, int states) {
    CComPtr<IDispatch> hub;
    Check(part_->get_Parameters(&hub));
    CComPtr<UserParameters> users;
    Check(CComQIPtr<Parameters>(hub)->get_UserParameters(&users));
    std::vector<CComPtr<UserParameter>> added;
    for (int number = 1; number <= parameters; ++number) {
      const std::wstring name = L"Width" + std::to_wstring(number);
      CComPtr<UserParameter> parameter;
      Check(users->AddByExpression(CComBSTR(name.c_str()), CComBSTR(L"5 mm"), CComVariant(L"mm"),
                                   &parameter));
      added.push_back(parameter);
    }
    CComPtr<IDispatch> collection;
    Check(part_->get_ModelStates(&collection));
    states_ = CComQIPtr<ModelStates>(collection);
    for (int number = 1; number < states; ++number) {
      const std::wstring name = L"State" + std::to_wstring(number);
      CComPtr<ModelState> state;
      Check(states_->AddByName(CComBSTR(name.c_str()), &state));
    }
    CComPtr<ModelStateTable> table;
    Check(states_->get_ModelStateTable(&table));
    CComPtr<ModelStateTableColumns> columns;
    Check(table->get_Columns(&columns));
    for (const CComPtr<UserParameter>& parameter : added) {
      CComPtr<ModelStateTableColumn> column;
      Check(columns->Add(CComVariant(static_cast<IDispatch*>(parameter.p)), 0, &column));
    }
    CComPtr<ModelStateTableRows> rows;
    Check(table->get_Rows(&rows));
    CComPtr<ModelStateTableRow> row;
    Check(rows->get_Item(CComVariant(LONG{2}), &row));
    Check(row->get_Item(CComVariant(LONG{2}), &cell_));
    Check(cell_->put_Value(CComBSTR(L"7 mm")));
    Check(states_->get_Item(CComVariant(LONG{1}), &first_));
    Check(states_->get_Item(CComVariant(LONG{2}), &second_));
  }

  // A block of 2 by 3 cm extruded by the first parameter, whose cell differs between the first
  // two states.
  void ExtrudeByFirstParameter() {
    const CComPtr<PlanarSketch> sketch = NewSketchOnXYPlane(*part_);
    CComPtr<CKxApplication> host;
    Check(CKxApplication::Start(host));
    CComPtr<Point2d> corner, opposite;
    Check(host->Point2d(0, 0, &corner));
    Check(host->Point2d(2, 3, &opposite));
    CComPtr<SketchLines> lines;
    Check(sketch->get_SketchLines(&lines));
    CComPtr<SketchEntitiesEnumerator> sides;
    Check(lines->AddAsTwoPointRectangle(corner, opposite, &sides));
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    CComPtr<ExtrudeFeatures> extrusions;
    Check(CComQIPtr<PartFeatures>(hub)->get_ExtrudeFeatures(&extrusions));
    CComPtr<ExtrudeFeature> extrusion;
    Check(extrusions->AddByDistance(profile, CComVariant(L"Width1"), kDefaultExtentDirection,
                                    kNewBodyOperation, CComVariant(), &extrusion));
  }

  void Switch() {
    Check(second_->Activate());
    Check(first_->Activate());
  }

  void Write() {
    Check(cell_->put_Value(CComBSTR(odd_ ? L"9 mm" : L"8 mm")));
    odd_ = !odd_;
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<ModelStates> states_;
  CComPtr<ModelState> first_;
  CComPtr<ModelState> second_;
  CComPtr<ModelStateTableCell> cell_;
  bool odd_ = false;
};

double SwitchGrowth() {
  const auto secondsAmong = [](int states) {
    StatesPart part(kTabledParameters, states);
    return SecondsEach(kSwitches, [&] { part.Switch(); });
  };
  return secondsAmong(kManyStates) / secondsAmong(kFewStates);
}

double CellWriteGrowth() {
  const auto secondsAmong = [](int members) {
    StatesPart part(1, members);
    return SecondsEach(kWrites, [&] { part.Write(); });
  };
  return secondsAmong(kManyMembers) / secondsAmong(kFewMembers);
}

// Switching between two states of a part with a block after a long undo history of switches, over
// the first switches: it costs what the switch touches, whatever the history holds. At most 3.
double HistoryGrowth() {
  StatesPart part(kTabledParameters, 2);
  part.ExtrudeByFirstParameter();
  const double first = SecondsEach(kSwitches, [&] { part.Switch(); });
  for (int done = 0; done < kHistorySwitches; ++done)
    part.Switch();
  return SecondsEach(kSwitches, [&] { part.Switch(); }) / first;
}

// The bytes that one switch there adds to the heap, its undo step with all that it keeps, after
// a history of switches: what undo needs of the switch, and no new shape each time.
double HistoryBytes() {
  StatesPart part(kTabledParameters, 2);
  part.ExtrudeByFirstParameter();
  for (int done = 0; done < kSwitches; ++done)
    part.Switch();
  const double before = HeapBytesInUse();
  for (int done = 0; done < kMeasuredSwitches; ++done)
    part.Switch();
  return (HeapBytesInUse() - before) / (2 * kMeasuredSwitches);
}

}  // namespace

Figures TableFigures() {
  return {{"model_state_switch_growth", SwitchGrowth},
          {"table_cell_write_growth", CellWriteGrowth},
          {"model_state_history_growth", HistoryGrowth},
          {"model_state_switch_bytes", HistoryBytes}};
}
