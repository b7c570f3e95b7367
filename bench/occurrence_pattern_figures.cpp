// What an occurrence pattern costs: setting its count and weighing the assembly, and reading
// where each element stands, at 2,000 elements over 100; and a rectangular pattern's column count
// raised by one, at 3,000 columns over 300.

#include "figures.h"
#include "idl/assembly/patterns.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/mass.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_axes.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewElements = 100;
constexpr int kManyElements = 2'000;

// A circular pattern of one block about the assembly's Z axis, a degree apart.
class BlockPattern {
 public:
  BlockPattern() {
    Check(CKxApplication::Start(host_));
    CComPtr<SurfaceBody> block;
    Check(part_->AddBlock(1, 1, 2, &block));
    CComPtr<ComponentOccurrence> placed;
    Check(assembly_->Place(part_, 4, 0, 0, &placed));
    CComPtr<ObjectCollection> components;
    Check(host_->NewCollection(&components));
    Check(components->Add(placed));
    CComPtr<IDispatch> axes;
    Check(assembly_->get_WorkAxes(&axes));
    CComPtr<WorkAxis> zAxis;
    Check(CComQIPtr<WorkAxes>(axes)->get_Item(CComVariant(L"Z Axis"), &zAxis));
    CComPtr<IDispatch> patterns;
    Check(assembly_->get_OccurrencePatterns(&patterns));
    Check(CComQIPtr<OccurrencePatterns>(patterns)->AddCircularPattern(
        components, zAxis, VARIANT_TRUE, CComVariant(L"1 deg"), CComVariant(LONG{2}), &pattern_));
    Check(pattern_->get_Count(&count_));
  }

  void SetCount(int count) {
    Check(count_->put_Expression(CComBSTR(std::to_wstring(count)).m_str));
  }

  double Mass() {
    CComPtr<IDispatch> properties;
    Check(assembly_->get_MassProperties(&properties));
    double mass = 0;
    Check(CComQIPtr<MassProperties>(properties)->get_Mass(&mass));
    return mass;
  }

  // Where each element's first occurrence stands, read from the client's side.
  void ReadEveryElement() {
    CComPtr<OccurrencePatternElements> elements;
    Check(pattern_->get_OccurrencePatternElements(&elements));
    LONG count = 0;
    Check(elements->get_Count(&count));
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<OccurrencePatternElement> element;
      CComPtr<ComponentOccurrencesEnumerator> occurrences;
      CComPtr<ComponentOccurrence> occurrence;
      CComPtr<Matrix> transformation;
      Check(elements->get_Item(CComVariant(index), &element));
      Check(element->get_Occurrences(&occurrences));
      Check(occurrences->get_Item(1, &occurrence));
      Check(occurrence->get_Transformation(&transformation));
    }
  }

 private:
  CComPtr<CKxApplication> host_;
  CComPtr<HostDocument> part_ = NewPart();
  CComPtr<HostDocument> assembly_ = NewAssembly();
  CComPtr<CircularOccurrencePattern> pattern_;
  CComPtr<Parameter> count_;
};

double CountGrowth() {
  const auto secondsEach = [](int count) {
    BlockPattern pattern;
    return Seconds([&] {
             pattern.SetCount(count);
             pattern.Mass();
           }) /
           count;
  };
  return secondsEach(kManyElements) / secondsEach(kFewElements);
}

double ElementGrowth() {
  const auto secondsEach = [](int count) {
    BlockPattern pattern;
    pattern.SetCount(count);
    pattern.ReadEveryElement();
    return Seconds([&] { pattern.ReadEveryElement(); }) / count;
  };
  return secondsEach(kManyElements) / secondsEach(kFewElements);
}

// A rectangular pattern of one block along the assembly's X axis, made and grown as a script
// does: raising its column count by one adds a column, and moves no element that stands.
class BlockColumns {
 public:
  explicit BlockColumns(int columns) : columns_(columns) {
    const Script part = host_(L"NewPart");
    part(L"AddBlock", 1.0, 1.0, 1.0);
    const Script parents = host_(L"NewCollection");
    parents(L"Add", assembly_(L"Place", part, 0.0, 0.0, 0.0));
    const Script pattern = assembly_(L"OccurrencePatterns")(
        L"AddRectangularPattern", parents, assembly_(L"WorkAxes")(L"Item", L"X Axis"), true,
        L"2 cm", LONG{columns});
    count_ = pattern(L"ColumnCount");
  }

  void AddColumn() {
    ++columns_;
    count_.Put(L"Expression", CComVariant(std::to_wstring(columns_).c_str()));
  }

 private:
  const Script host_ = ScriptHost();
  const Script assembly_ = host_(L"NewAssembly");
  Script count_{CComVariant()};
  int columns_;
};

double ColumnGrowth() {
  constexpr int kRaises = 30;
  const auto secondsEach = [](int columns) {
    BlockColumns pattern(columns);
    return SecondsEach(kRaises, [&] { pattern.AddColumn(); });
  };
  return secondsEach(3'000) / secondsEach(300);
}

}  // namespace

Figures OccurrencePatternFigures() {
  return {{"assembly_pattern_count_growth", CountGrowth},
          {"assembly_pattern_element_growth", ElementGrowth},
          {"occurrence_pattern_count_growth", ColumnGrowth}};
}
