// What a flange costs to add, and to edit, in a sheet-metal part of many flanges, over what it
// costs in one of few; and what the part's volume costs to read after a face more, among many
// faces over among few.

#include <optional>
#include <vector>

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/features/part_features.h"
#include "idl/features/sheetmetal/face.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/flange.h"
#include "idl/geometry.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewFlanges = 100;
constexpr int kManyFlanges = 2'000;
constexpr int kTimedAdds = 50;
constexpr int kTimedEdits = 50;
constexpr int kFewFaces = 20;
constexpr int kManyFaces = 200;
constexpr int kTimedFaces = 10;

// A sheet-metal part of separate faces, each of its own sketch of a rectangle, with a flange on
// an edge of each.
class FlangesPart {
 public:
  FlangesPart() {
    CComPtr<CKxApplication> host;
    Check(CKxApplication::Start(host));
    Check(host->NewSheetMetalPart(&part_));
    host_ = host;
    builder_.emplace(part_);
    Check(builder_->Document().GetPrivateFactory(&factory_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    const CComQIPtr<SheetMetalFeatures> features(hub);
    Check(features ? S_OK : E_NOINTERFACE);
    Check(features->get_FaceFeatures(&faces_));
    Check(features->get_FlangeFeatures(&flanges_));
  }

  void Fill(int count) {
    while (count_ < count) {
      AddFlange(AddFace());
    }
  }

  // A face of its own, whose edge then takes a flange.
  CComPtr<EdgeCollection> AddFace() {
    CComPtr<PlanarSketch> sketch;
    Check(factory_->GetObjectFromRef(KxSeedPlanarSketch(*builder_), KX_IID_AND_OUT(&sketch)));
    CComPtr<SketchLines> lines;
    Check(sketch->get_SketchLines(&lines));
    CComPtr<SketchEntitiesEnumerator> sides;
    Check(
        lines->AddAsTwoPointRectangle(Point(3 * count_ + 1, 0), Point(3 * count_ + 2, 1), &sides));
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile));
    CComPtr<FaceFeatureDefinition> definition;
    Check(faces_->CreateFaceFeatureDefinition(profile, &definition));
    // A body of its own, whose faces are its own.
    Check(definition->put_Operation(kNewBodyOperation));
    CComPtr<FaceFeature> face;
    Check(faces_->Add(definition, &face));
    ++count_;
    CComPtr<Faces> bounds;
    Check(face->get_Faces(&bounds));
    CComPtr<Face> top;
    Check(bounds->get_Item(2, &top));
    CComPtr<Edges> edges;
    Check(top->get_Edges(&edges));
    CComPtr<Edge> edge;
    Check(edges->get_Item(1, &edge));
    CComPtr<EdgeCollection> collection;
    Check(host_->NewEdgeCollection(kPlainEdgeCollection, &collection));
    Check(collection->Add(edge));
    return collection;
  }

  CComPtr<FlangeFeature> AddFlange(EdgeCollection* edges) {
    CComPtr<FlangeDefinition> definition;
    Check(flanges_->CreateFlangeDefinition(edges, CComVariant(L"90 deg"), CComVariant(0.5),
                                           &definition));
    CComPtr<FlangeFeature> flange;
    Check(flanges_->Add(definition, &flange));
    return flange;
  }

 private:
  CComPtr<Point2d> Point(double x, double y) const {
    CComPtr<Point2d> point;
    Check(host_->Point2d(x, y, &point));
    return point;
  }

  CComPtr<HostDocument> part_;
  CComPtr<CKxApplication> host_;
  std::optional<KxModelBuilder> builder_;
  CComPtr<_IKxCalvoraPvtFactory> factory_;
  CComPtr<FaceFeatures> faces_;
  CComPtr<FlangeFeatures> flanges_;
  int count_ = 0;
};

// Each timed flange stands on a face that is made beforehand.
double AddGrowth() {
  const auto secondsAmong = [](int count) {
    FlangesPart part;
    part.Fill(count);
    std::vector<CComPtr<EdgeCollection>> edges;
    for (int face = 0; face < kTimedAdds; ++face) {
      edges.push_back(part.AddFace());
    }
    std::size_t next = 0;
    return SecondsEach(kTimedAdds, [&] { part.AddFlange(edges[next++]); });
  };
  return secondsAmong(kManyFlanges) / secondsAmong(kFewFlanges);
}

// The angle of one flange of its live definition, changed back and forth.
double EditGrowth() {
  const auto secondsAmong = [](int count) {
    FlangesPart part;
    part.Fill(count - 1);
    const CComPtr<FlangeFeature> flange = part.AddFlange(part.AddFace());
    CComPtr<FlangeDefinition> definition;
    Check(flange->get_Definition(&definition));
    bool wide = false;
    return SecondsEach(kTimedEdits, [&] {
      wide = !wide;
      Check(definition->put_FlangeAngle(CComVariant(wide ? L"80 deg" : L"90 deg")));
    });
  };
  return secondsAmong(kManyFlanges) / secondsAmong(kFewFlanges);
}

// The part's volume read after each new face, as a script makes them: each face a rectangle of
// its own sketch beside the last, joined to the part's sheet.
double VolumeGrowth() {
  const auto secondsEach = [](int count) {
    const Script host = ScriptHost();
    const Script part = host(L"NewSheetMetalPart");
    const Script faces = part(L"PartFeatures")(L"FaceFeatures");
    double total = 0;
    for (int made = 0; made < count; ++made) {
      const Script sketch = SketchOnXYPlane(part);
      sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 3.0 * made, 0.0),
                             host(L"Point2d", 3.0 * made + 2, 1.0));
      faces(L"Add",
            faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
      const double seconds = Seconds([&] { part(L"MassProperties")(L"Volume").Number(); });
      if (made >= count - kTimedFaces)
        total += seconds;
    }
    return total / kTimedFaces;
  };
  return secondsEach(kManyFaces) / secondsEach(kFewFaces);
}

}  // namespace

Figures SheetMetalFigures() {
  return {{"flange_add_growth", AddGrowth},
          {"flange_edit_growth", EditGrowth},
          {"sheet_metal_volume_growth", VolumeGrowth}};
}
