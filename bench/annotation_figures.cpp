// What a 3D annotation costs in a large document, over what it costs in a small one.

#include <string>
#include <utility>

#include "figures.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/general_notes.h"
#include "idl/annotations/leader_notes.h"
#include "idl/annotations/planes.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/collections.h"
#include "idl/parameters/parameters.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewParameters = 100;
constexpr int kManyParameters = 2'000;
constexpr int kReads = 1'000;
constexpr int kFewAnnotations = 100;
constexpr int kManyAnnotations = 2'000;
constexpr int kTimedNotes = 100;
constexpr int kFewDatums = 100;
constexpr int kManyDatums = 1'000;
constexpr int kTimedDatums = 20;
constexpr int kFewFrames = 500;
constexpr int kManyFrames = 5'000;
constexpr int kTimedFrames = 50;
constexpr LONG kFlatness = 16;

// A part with so many user parameters, and a note on the screen that shows the last of them.
class NotePart {
 public:
  explicit NotePart(int count) {
    CComPtr<IDispatch> hub;
    Check(part_->get_Parameters(&hub));
    CComPtr<UserParameters> users;
    Check(CComQIPtr<Parameters>(hub)->get_UserParameters(&users));
    std::wstring name;
    for (int added = 1; added <= count; ++added) {
      name = L"Depth" + std::to_wstring(added);
      CComPtr<UserParameter> parameter;
      Check(users->AddByExpression(CComBSTR(name.c_str()), CComBSTR(L"5 mm"), CComVariant(L"mm"),
                                   &parameter));
    }
    CComPtr<IDispatch> annotations;
    Check(part_->get_ModelAnnotations(&annotations));
    CComPtr<ModelGeneralNotes> notes;
    Check(CComQIPtr<ModelAnnotations>(annotations)->get_GeneralNotes(&notes));
    const std::wstring text = L"Depth <Value Name=\"" + name + L"\"/>";
    CComPtr<ModelGeneralNoteDefinition> definition;
    Check(notes->CreateDefinition(CComBSTR(text.c_str()), VARIANT_TRUE, CComVariant(),
                                  CComVariant(), &definition));
    CComPtr<ModelGeneralNote> note;
    Check(notes->Add(definition, &note));
    CComPtr<ModelGeneralNoteDefinition> live;
    Check(note->get_Definition(&live));
    Check(live->get_Text(&text_));
  }

  void ReadPlainText() {
    CComBSTR plain;
    Check(text_->get_PlainText(&plain));
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<ModelAnnotationText> text_;
};

double PlainTextGrowth() {
  const auto secondsAmong = [](int count) {
    NotePart part(count);
    return SecondsEach(kReads, [&] { part.ReadPlainText(); });
  };
  return secondsAmong(kManyParameters) / secondsAmong(kFewParameters);
}

// A part with a block and so many leader notes on one plane of its top, each with a leader of two
// points that ends on the top.
class LeaderNotePart {
 public:
  explicit LeaderNotePart(int count) {
    CComPtr<SurfaceBody> block;
    Check(part_->AddBlock(4, 4, 4, &block));
    CComPtr<Faces> faces;
    Check(block->get_Faces(&faces));
    Check(faces->get_Item(2, &top_));
    CComPtr<IDispatch> annotations;
    Check(part_->get_ModelAnnotations(&annotations));
    const CComQIPtr<ModelAnnotations> hub(annotations);
    Check(hub->CreateAnnotationPlaneDefinition(top_, CComVariant(), &plane_));
    Check(hub->get_LeaderNotes(&notes_));
    Check(CKxApplication::Start(host_));
    for (int added = 0; added < count; ++added)
      Add();
  }

  void Add() {
    const double x = 0.5 + (made_ % 30) * 0.1;
    const double y = 0.5 + (made_ / 30 % 30) * 0.1;
    ++made_;
    CComPtr<Point> end;
    Check(host_->Point(x, y, 4, &end));
    CComPtr<GeometryIntent> intent;
    Check(part_->CreateGeometryIntent(top_, CComVariant(end.p), &intent));
    CComPtr<Point> start;
    Check(host_->Point(x, y, 6, &start));
    CComPtr<ObjectCollection> leader;
    Check(host_->NewCollection(&leader));
    Check(leader->Add(start));
    Check(leader->Add(intent));
    CComPtr<ModelLeaderNoteDefinition> definition;
    Check(notes_->CreateDefinition(leader, CComBSTR(L"Note"), plane_, &definition));
    CComPtr<ModelLeaderNote> note;
    Check(notes_->Add(definition, &note));
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<CKxApplication> host_;
  CComPtr<Face> top_;
  CComPtr<AnnotationPlaneDefinition> plane_;
  CComPtr<ModelLeaderNotes> notes_;
  int made_ = 0;
};

double LeaderNoteAddGrowth() {
  const auto secondsAmong = [](int count) {
    LeaderNotePart part(count);
    return SecondsEach(kTimedNotes, [&] { part.Add(); });
  };
  return secondsAmong(kManyAnnotations) / secondsAmong(kFewAnnotations);
}

// A block of a part whose annotations a script makes, calling each member by name.
class ScriptedBlock {
 public:
  Script Point(double x, double y, double z) const { return host_(L"Point", x, y, z); }
  // The block's faces are its bottom, top, front (y = 0), right, back and left.
  Script Face(LONG index) const { return block_(L"Faces")(L"Item", index); }
  Script PlaneOf(const Script& face) const {
    return annotations_(L"CreateAnnotationPlaneDefinition", face);
  }
  Script IntentAt(const Script& face, double x, double y, double z) const {
    return part_(L"CreateGeometryIntent", face, Point(x, y, z));
  }

 protected:
  // Where the next annotation goes on a face, on a grid of a millimetre that fills the block.
  std::pair<double, double> NextSpot() {
    constexpr int kColumns = 38;
    constexpr int kRows = 28;
    const int spot = spots_++;
    return {0.1 + (spot % kColumns) * 0.1, 0.1 + (spot / kColumns % kRows) * 0.1};
  }

  const Script host_ = ScriptHost();
  const Script part_ = host_(L"NewPart");
  const Script annotations_ = part_(L"ModelAnnotations");
  const Script block_ = part_(L"AddBlock", 4.0, 3.0, 2.0);

 private:
  int spots_ = 0;
};

// What one more annotation costs, as the block's `Add` times it, on a block of many over one of
// few.
template <class Block>
double AddGrowth(int few, int many, int timed) {
  const auto secondsAmong = [timed](int count) {
    Block block;
    for (int made = 0; made < count; ++made)
      block.Add();
    double total = 0;
    for (int added = 0; added < timed; ++added)
      total += block.Add();
    return total / timed;
  };
  return secondsAmong(many) / secondsAmong(few);
}

// Datums, each of an identifier on the bottom, labelled by the host.
class DatumBlock : public ScriptedBlock {
 public:
  // What a script's round costs in the two calls that read the labels of all: the datum made
  // from a definition that takes the next label, and the label after it.
  double Add() {
    const auto [x, y] = NextSpot();
    const Script definition = datums_(L"CreateDatumIdentifierDefinition",
                                      IntentAt(bottom_, x, y, 0), plane_, Point(x, -1, 0));
    return Seconds([&] {
      datums_(L"AddFromDefinition", definition);
      datums_(L"GetNextDatumLabel");
    });
  }

 private:
  const Script datums_ = annotations_(L"Datums");
  const Script bottom_ = Face(1);
  const Script plane_ = PlaneOf(bottom_);
};

// Flatness frames on the top, each of its own definition of one row.
class FramedBlock : public ScriptedBlock {
 public:
  // What the frame costs to add, once its definition is written.
  double Add() {
    const auto [x, y] = NextSpot();
    const Script definition =
        frames_(L"CreateDefinition", IntentAt(top_, x, y, 2), plane_, Point(x, y, 3));
    definition(L"Rows")(L"Add", kFlatness, 0.1, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol});
    return Seconds([&] { frames_(L"Add", definition); });
  }

 private:
  const Script frames_ = annotations_(L"FeatureControlFrames");
  const Script top_ = Face(2);
  const Script plane_ = PlaneOf(top_);
};

double DatumAddGrowth() {
  return AddGrowth<DatumBlock>(kFewDatums, kManyDatums, kTimedDatums);
}

double FrameAddGrowth() {
  return AddGrowth<FramedBlock>(kFewFrames, kManyFrames, kTimedFrames);
}

}  // namespace

Figures AnnotationFigures() {
  return {{"note_plain_text_growth", PlainTextGrowth},
          {"annotation_add_growth", LeaderNoteAddGrowth},
          {"datum_add_growth", DatumAddGrowth},
          {"frame_add_growth", FrameAddGrowth}};
}
