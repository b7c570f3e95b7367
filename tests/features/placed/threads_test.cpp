#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "apikit/call_boundary.h"
#include "apikit/private_factory.h"
#include "dsgmodel/features/placed/clearance.h"
#include "dsgmodel/features/placed/thread.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "features/feature_test.h"
#include "geomlibx/surfaces.h"
#include "idl/features/placed/thread.h"
#include "objstore/services.h"
#include "platform/atl/com_safe_array.h"
#include "support/refusals.h"
#include "topomatch/fastener_data.h"
#include "topomatch/name.h"
#include "topomatch/thread_database.h"
#include "topomatch/thread_settings.h"

namespace {

// A value of a thread as a client reads it: a number, or nothing.
std::optional<double> NumberOf(const Late& value) {
  const CComVariant read = value.Value();
  if (read.vt == VT_EMPTY) {
    return std::nullopt;
  }
  EXPECT_EQ(read.vt, VT_R8);
  return read.dblVal;
}

// A part with a cylinder of radius 0.5 from z = 0 to z = 2, and a thread feature on its side.
class ThreadsTest : public FeaturePartTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(side_);
    ASSERT_OK(AddThread(Record(L"M10x1.5"), true, thread_));
  }

  // A record of the thread table.
  static std::unique_ptr<NMxThreadInfo> Record(const wchar_t* designation) {
    const IFxThreadDatabase* threads = KxGetStaticInterface<IFxThreadDatabase>();
    const bool tapered = designation[0] == L'R';
    const NMxThreadRow* row = threads->FindThreadRow(
        tapered ? L"ISO Taper Internal" : L"ISO Metric", designation, L"", true);
    EXPECT_TRUE(row);
    return row ? NMxThreadInfo::make(*row, true) : nullptr;
  }

  IKxThreadOperations& Threads() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).Threads();
  }

  HRESULT AddThread(const std::unique_ptr<NMxThreadInfo>& record, bool fullLength,
                    RDxFeature*& made) const {
    KxThreadInput input;
    input.face = side_;
    input.startEdge = BottomEdge();
    input.record = record.get();
    input.fullLength = fullLength;
    input.length.number = 0.5;
    return Threads().AddThread(input, made);
  }

  // The circle of the side at z = 0.
  MIxEDGE BottomEdge() const {
    for (const MIxEDGE& edge : side_.Related<MIxEDGE>()) {
      if (edge.Center() && std::abs(edge.Center()->z) < 1e-9) {
        return edge;
      }
    }
    return {};
  }

  Late ThreadFeatures() const { return features_(L"ThreadFeatures"); }
  Late Feature() const { return ThreadFeatures()(L"Item", 1); }
  Late Info() const { return Feature()(L"ThreadInfo"); }
  Late Edge(const MIxEDGE& edge) const { return Late(ObjectOf<IDispatch>(part_, edge).p); }
  Late Face(const MIxFACE& face) const { return Late(ObjectOf<IDispatch>(part_, face).p); }

  RDxBody* const cylinder_ = AddSolid(part_, MIxMakeCylinder({{0, 0, 0}, {0, 0, 1}}, 0.5, 2));
  const MIxFACE side_ = [this] {
    const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(cylinder_);
    const auto found = std::ranges::find_if(
        faces, [](const MIxFACE& face) { return face.RoundSurface() != nullptr; });
    return found == faces.end() ? MIxFACE() : *found;
  }();
  RDxFeature* thread_ = nullptr;
};

TEST_F(ThreadsTest, FeatureShowsItsFacesLengthAndFlagsWithUndo) {
  EXPECT_EQ(ThreadFeatures()(L"Type").Integer(), kThreadFeaturesObject);
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 1);
  const Late feature = Feature();
  EXPECT_EQ(feature(L"Type").Integer(), kThreadFeatureObject);
  EXPECT_TRUE(IsSameObject(ThreadFeatures()(L"Item", L"thread1").Object(), feature.Object()));
  EXPECT_HR(ThreadFeatures()(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_TRUE(feature(L"FullLength").Flag());
  EXPECT_OK(feature(L"ThreadLength").Result());
  EXPECT_FALSE(feature(L"ThreadLength").Object());
  EXPECT_FALSE(feature(L"ThreadOffset").Object());
  EXPECT_EQ(feature(L"ThreadInfoType").Integer(), kStandardThread);
  EXPECT_EQ(feature(L"ThreadFaces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(feature(L"ThreadFaces")(L"Item", 1).Object(),
                           ObjectOf<IDispatch>(part_, side_)));
  EXPECT_HR(feature(L"ThreadEdges").Result(), E_FAIL);

  EXPECT_FALSE(feature(L"StateFlag2").Flag());
  ASSERT_OK(feature.Put(L"StateFlag2", true));
  ASSERT_OK(feature.Put(L"StateFlag6", true));
  EXPECT_TRUE(feature(L"StateFlag2").Flag());
  EXPECT_TRUE(feature(L"StateFlag6").Flag());
  part_->Undo();
  EXPECT_TRUE(feature(L"StateFlag2").Flag());
  EXPECT_FALSE(feature(L"StateFlag6").Flag());

  EXPECT_HR(feature.Put(L"FullLength", false), E_FAIL);
  // A mark: the cylinder keeps its volume.
  EXPECT_NEAR(Mass()(L"Volume").Number(), std::numbers::pi * 0.25 * 2, 1e-9);
}

// The makers of thread information, from the table and from values.
TEST_F(ThreadsTest, InformationIsMadeFromTheTableAndFromValues) {
  const Late straight =
      ThreadFeatures()(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H");
  ASSERT_OK(straight.Result());
  EXPECT_EQ(straight(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_EQ(straight(L"NominalSize").Text(), L"10");
  const Late tapered = ThreadFeatures()(L"CreateThreadInfoFromTable", true, false,
                                        L"ISO Taper Internal", L"Rc 1/8", L"");
  ASSERT_OK(tapered.Result());
  EXPECT_EQ(tapered(L"Type").Integer(), kTaperedThreadInfoObject);
  EXPECT_EQ(ThreadFeatures()(L"CreateTaperedThreadInfoFromTable", true, false,
                             L"ISO Taper Internal", L"Rc 1/8")(L"Type")
                .Integer(),
            kTaperedThreadInfoObject);
  EXPECT_EQ(ThreadFeatures()(L"CreateStandardThreadInfoFromTable", true, false, L"M", L"M8x1.25",
                             L"6H")(L"NominalSize")
                .Text(),
            L"8");

  const struct {
    const wchar_t* what;
    HRESULT result;
    HRESULT expected;
  } refusals[] = {
      {L"no row",
       ThreadFeatures()(L"CreateThreadInfoFromTable", true, false, L"M", L"M99x9", L"6H").Result(),
       E_FAIL},
  };
  for (const auto& [what, result, expected] : refusals) {
    EXPECT_HR(result, expected) << what;
  }
  // Texts left out.
  const CComPtr<::ThreadFeatures> threads = ThreadFeatures().As<::ThreadFeatures>();
  const CComBSTR type(L"M");
  const CComBSTR size(L"M8x1.25");
  CComPtr<ThreadInfo> none;
  EXPECT_HR(
      threads->CreateThreadInfoFromTable(VARIANT_TRUE, VARIANT_FALSE, type, nullptr, type, &none),
      E_INVALIDARG);
  CComPtr<StandardThreadInfo> noClass;
  EXPECT_HR(threads->CreateStandardThreadInfoFromTable(VARIANT_TRUE, VARIANT_FALSE, type, size,
                                                       nullptr, &noClass),
            E_INVALIDARG);
  EXPECT_FALSE(none || noClass);

  const Late made =
      ThreadFeatures()(L"CreateStandardThreadInfo", true, true, true, L"12", L"1.75", L"6H", L"",
                       L"12", L"11.7", L"10.4", L"10.1", L"10.9", L"10.7");
  ASSERT_OK(made.Result());
  EXPECT_EQ(made(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_EQ(made(L"Pitch").Text(), L"1.75");
  const Late pipe =
      ThreadFeatures()(L"CreateTaperedThreadInfo", false, true, true, L"1/8", L"28", 0.0357, L"",
                       L"0.405", L"0.36", L"0.1", L"0.36", L"0.26", L"0.36", L"0.1", L"0.36",
                       L"0.1", L"0.4", L"0.2", L"0.36", L"0.03", L"0.33");
  ASSERT_OK(pipe.Result());
  EXPECT_EQ(pipe(L"ThreadsPerInch").Text(), L"28");
}

// A new thread marks the face given, over its whole length or from an edge; undo takes it away.
TEST_F(ThreadsTest, AddMarksAFaceWithTheInformationGiven) {
  const Late info =
      ThreadFeatures()(L"CreateThreadInfoFromTable", false, false, L"M", L"M10x1.5", L"6g");
  ASSERT_OK(info.Result());
  const Late face(ObjectOf<IDispatch>(part_, side_).p);
  const Late full = ThreadFeatures()(L"Add", face, static_cast<IDispatch*>(nullptr), info, false,
                                     true, CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(full.Result());
  EXPECT_EQ(full(L"Type").Integer(), kThreadFeatureObject);
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 2);
  EXPECT_TRUE(full(L"FullLength").Flag());
  EXPECT_EQ(full(L"ThreadInfoType").Integer(), kStandardThread);

  const Late partial = ThreadFeatures()(L"Add", face, Edge(BottomEdge()), info, true, false,
                                        L"5 mm", CComVariant::Missing());
  ASSERT_OK(partial.Result());
  EXPECT_FALSE(partial(L"FullLength").Flag());
  EXPECT_NEAR(partial(L"ThreadLength")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_TRUE(partial(L"StateFlag2").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), std::numbers::pi * 0.25 * 2, 1e-9);

  const CComPtr<IDispatch> flat = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(cylinder_)[0]);
  const CComPtr<IDispatch> notThread = ObjectOf<IDispatch>(part_, side_);
  const struct {
    const wchar_t* what;
    IDispatch* face;
    IDispatch* edge;
    IDispatch* info;
    VARIANT_BOOL fullLength;
    HRESULT expected;
  } refusals[] = {
      {L"a partial thread without edge", face.Object(), nullptr, info.Object(), VARIANT_FALSE,
       E_INVALIDARG},
      {L"a face for an edge", face.Object(), face.Object(), info.Object(), VARIANT_FALSE, E_FAIL},
      {L"no face", nullptr, nullptr, info.Object(), VARIANT_TRUE, E_INVALIDARG},
      {L"a plane", flat, nullptr, info.Object(), VARIANT_TRUE, E_INVALIDARG},
      {L"information of another kind", face.Object(), nullptr, notThread, VARIANT_TRUE,
       E_INVALIDARG},
  };
  const CComPtr<::ThreadFeatures> threads = ThreadFeatures().As<::ThreadFeatures>();
  for (const auto& [what, on, edge, given, fullLength, expected] : refusals) {
    CComPtr<ThreadFeature> made;
    EXPECT_HR(threads->Add(on, edge, reinterpret_cast<ThreadInfo*>(given), VARIANT_FALSE,
                           fullLength, CComVariant(0.5), CComVariant::Missing(), &made),
              expected)
        << what;
    EXPECT_FALSE(made) << what;
  }
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 3);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 1);
}

// A partial thread lies on its 2 cm face: it starts at its edge or further in, and ends by the
// face's far end, whether it is added so or made partial.
// What a thread feature refuses of its face, edge and information names the argument and why.
TEST_F(ThreadsTest, RefusalsNameTheArgument) {
  const Late info =
      ThreadFeatures()(L"CreateThreadInfoFromTable", false, false, L"M", L"M10x1.5", L"6g");
  const Late face(ObjectOf<IDispatch>(part_, side_).p);
  const CComPtr<IDispatch> nothing;
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(cylinder_);
  const auto flat = *std::ranges::find_if(
      faces, [](const MIxFACE& each) { return each.RoundSurface() == nullptr; });
  RDxBody* const other = AddSolid(part_, MIxMakeCylinder({{5, 0, 0}, {0, 0, 1}}, 0.5, 2));
  const MIxEDGE away = PartsOf<MIxEDGE>(other).front();
  const Late partial =
      ThreadFeatures()(L"Add", face, Edge(BottomEdge()), info, false, false, 1.0, 0.0);
  ASSERT_OK(partial.Result());
  const RefusalCase cases[] = {
      {"no face",
       [&] { return ThreadFeatures()(L"Add", nothing, Edge(BottomEdge()), info, false, true); },
       E_INVALIDARG, L"ThreadFeatures.Add failed: face is not given"},
      {"a thread short of its face from no edge",
       [&] { return ThreadFeatures()(L"Add", face, nothing, info, false, false, 1.0, 0.0); },
       E_INVALIDARG,
       L"ThreadFeatures.Add failed: startEdge is not given (a thread that is not full length "
       L"starts at it)"},
      {"an edge as face",
       [&] { return ThreadFeatures()(L"Add", Edge(BottomEdge()), nothing, info, false, true); },
       E_FAIL, L"ThreadFeatures.Add failed: face is of the wrong kind (a face)"},
      {"no thread", [&] { return Feature().Assign(L"ThreadInfo", nothing); }, E_INVALIDARG,
       L"ThreadFeature.ThreadInfo failed: ThreadInfo is not given"},
      {"a flat face",
       [&] { return ThreadFeatures()(L"Add", Face(flat), nothing, info, false, true); },
       E_INVALIDARG, L"ThreadFeatures.Add failed: face is of the wrong kind (a cylindrical face)"},
      {"a start off the face",
       [&] { return ThreadFeatures()(L"Add", face, Edge(away), info, false, false, 1.0, 0.0); },
       E_INVALIDARG,
       L"ThreadFeatures.Add failed: startEdge is of the wrong kind (an edge of the thread's "
       L"face)"},
      {"a partial thread by its flag", [&] { return Feature().Assign(L"FullLength", false); },
       E_FAIL,
       L"ThreadFeature.FullLength failed: a thread takes a length of its own by SetThreadLength"},
      {"a length from no edge", [&] { return Feature()(L"SetThreadLength", 0.5, nothing); },
       E_INVALIDARG, L"ThreadFeature.SetThreadLength failed: startEdge is not given"},
      {"a length that is not finite",
       [&] {
         return Feature()(L"SetThreadLength", std::numeric_limits<double>::quiet_NaN(),
                          Edge(BottomEdge()));
       },
       E_INVALIDARG, L"ThreadFeature.SetThreadLength failed: length is not a finite number"},
      {"a length from a face", [&] { return Feature()(L"SetThreadLength", 0.5, face); },
       E_INVALIDARG,
       L"ThreadFeature.SetThreadLength failed: startEdge is of the wrong kind (an edge)"},
      {"a length from an edge off the face",
       [&] { return Feature()(L"SetThreadLength", 0.5, Edge(away)); }, E_INVALIDARG,
       L"ThreadFeature.SetThreadLength failed: startEdge is of the wrong kind (an edge of the "
       L"thread's face)"},
      {"a length of a thread that runs one",
       [&] { return partial(L"SetThreadLength", 0.5, Edge(BottomEdge())); }, E_FAIL,
       L"ThreadFeature.SetThreadLength failed: the thread runs a length already, which its "
       L"ThreadLength parameter changes"},
  };
  ExpectRefusals(cases);
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 2);
  EXPECT_TRUE(Feature()(L"FullLength").Flag());
}

TEST_F(ThreadsTest, AStretchOffItsFaceIsRefusedByEveryRoad) {
  const Late info =
      ThreadFeatures()(L"CreateThreadInfoFromTable", false, false, L"M", L"M10x1.5", L"6g");
  const Late face(ObjectOf<IDispatch>(part_, side_).p);
  const struct {
    double length;
    double offset;
    const wchar_t* reason;
  } stretches[] = {
      {5, 0, L"the thread's offset and length run past the end of its face"},
      {1.5, 1, L"the thread's offset and length run past the end of its face"},
      {1, -1, L"the thread's offset is below 0"},
      {0, 0, L"the thread's length is not above 0"},
  };
  for (const auto& [length, offset, reason] : stretches) {
    SCOPED_TRACE(testing::Message() << length << " from " << offset);
    const Late added =
        ThreadFeatures()(L"Add", face, Edge(BottomEdge()), info, false, false, length, offset);
    EXPECT_HR(added.Result(), E_INVALIDARG);
    EXPECT_EQ(KxFailureReason(added.Result()), reason);
  }
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 1);
  const Late made = Feature();
  const Late longer = made(L"SetThreadLength", 5.0, Edge(BottomEdge()));
  EXPECT_HR(longer.Result(), E_INVALIDARG);
  EXPECT_TRUE(made(L"FullLength").Flag());

  const Late whole =
      ThreadFeatures()(L"Add", face, Edge(BottomEdge()), info, false, false, 1.5, 0.5);
  ASSERT_OK(whole.Result());
  EXPECT_NEAR(whole(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 2, 1e-9);
  ASSERT_OK(made(L"SetThreadLength", 2.0, Edge(BottomEdge())).Result());
  EXPECT_EQ(made(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(ThreadsTest, PartialLengthRunsFromAnEdgeAndBoundsTheBox) {
  const Late feature = Feature();
  EXPECT_HR(feature(L"SetThreadLength", L"5 mm", Late(static_cast<IDispatch*>(nullptr))).Result(),
            E_INVALIDARG);
  ASSERT_OK(feature(L"SetThreadLength", L"5 mm", Edge(BottomEdge())).Result());
  EXPECT_FALSE(feature(L"FullLength").Flag());
  EXPECT_NEAR(feature(L"ThreadLength")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_NEAR(feature(L"ThreadOffset")(L"Value").Number(), 0, 1e-12);
  EXPECT_EQ(feature(L"ThreadEdges")(L"Count").Integer(), 1);
  // The record follows: a partial thread is no longer full length.
  EXPECT_FALSE(Info()(L"FullLength").Flag());
  const Late box = feature(L"RangeBox");
  EXPECT_NEAR(box(L"MinPoint")(L"Z").Number(), 0, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 0.5, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 0.5, 1e-9);
  // Its length is changed through its parameter; the member only starts a partial thread.
  EXPECT_HR(feature(L"SetThreadLength", 0.2, Edge(BottomEdge())).Result(), E_FAIL);
  ASSERT_OK(feature(L"ThreadLength").Put(L"Expression", L"8 mm"));
  EXPECT_NEAR(feature(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 0.8, 1e-9);
  // A stretch that starts past the end of its face still bounds the box.
  ASSERT_OK(feature(L"ThreadOffset").Put(L"Expression", L"25 mm"));
  const Late beyond = feature(L"RangeBox");
  EXPECT_NEAR(beyond(L"MinPoint")(L"Z").Number(), 2.5, 1e-9);
  EXPECT_NEAR(beyond(L"MaxPoint")(L"Z").Number(), 3.3, 1e-9);

  ASSERT_OK(feature.Put(L"FullLength", true));
  EXPECT_TRUE(feature(L"FullLength").Flag());
  EXPECT_NEAR(feature(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 2, 1e-9);
  part_->Undo();
  EXPECT_FALSE(feature(L"FullLength").Flag());
}

TEST_F(ThreadsTest, InformationReadsTheAttributeAndWritesThroughTheHost) {
  const Late info = Info();
  EXPECT_TRUE(IsSameObject(info.Object(), Info().Object()));
  EXPECT_EQ(info(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_EQ(info(L"StoredThreadType").Text(), L"ISO Metric");
  EXPECT_EQ(info(L"ThreadType").Text(), L"ISO Metric");
  EXPECT_EQ(info(L"NominalSize").Text(), L"10");
  EXPECT_EQ(info(L"NominalDiameter").Text(), L"10");
  EXPECT_EQ(info(L"Pitch").Text(), L"1.5");
  EXPECT_DOUBLE_EQ(info(L"NumericPitch").Number(), 1.5);
  EXPECT_EQ(info(L"Class").Text(), L"6H");
  EXPECT_EQ(info(L"ThreadDesignation").Text(), L"M10x1.5");
  EXPECT_EQ(info(L"CustomThreadDesignation").Text(), L"M10x1.5");
  EXPECT_TRUE(info(L"Metric").Flag());
  EXPECT_TRUE(info(L"Internal").Flag());
  EXPECT_TRUE(info(L"FullLength").Flag());
  EXPECT_EQ(info(L"HoleDiameterReference").Integer(), kThreadMinorDiameter);
  EXPECT_HR(info.Put(L"HoleDiameterReference", LONG{kThreadMajorDiameter}), E_FAIL);
  EXPECT_HR(info(L"ThreadDepth").Result(), E_FAIL);
  EXPECT_EQ(info(L"ThreadDepth").Description(),
            L"HoleTapInfo.ThreadDepth failed: the thread runs the full length of its face");
  EXPECT_FALSE(info.As<HoleTapInfo>());
  EXPECT_TRUE(info.As<StandardThreadInfo>());
  EXPECT_FALSE(info.As<TaperedThreadInfo>());

  // Unchanged values need no host call; a full length already so is S_FALSE.
  EXPECT_HR(info.As<ThreadInfo>()->put_Internal(VARIANT_TRUE), S_OK);
  EXPECT_HR(info.As<ThreadInfo>()->put_FullLength(VARIANT_TRUE), S_FALSE);
  ASSERT_OK(info.Put(L"RightHanded", false));
  ASSERT_OK(info.Put(L"NominalSize", L"12"));
  ASSERT_OK(info.Put(L"Metric", false));
  EXPECT_FALSE(info(L"RightHanded").Flag());
  EXPECT_EQ(info(L"NominalSize").Text(), L"12");
  EXPECT_FALSE(info(L"Metric").Flag());
  part_->Undo();
  part_->Undo();
  EXPECT_EQ(info(L"NominalSize").Text(), L"10");
  EXPECT_FALSE(info(L"RightHanded").Flag());
  EXPECT_TRUE(info(L"Metric").Flag());
}

// The values of a thread are texts: what a client gives and what it reads back.
TEST_F(ThreadsTest, ValuesPassAsTextsInTheCLocale) {
  const Late info = Info();
  struct Case {
    CComVariant given;
    HRESULT result;
    std::optional<double> read;
  };
  CComSafeArray<BSTR> texts(1);
  const Case cases[] = {
      {CComVariant(5), S_OK, 5.0},
      {CComVariant(0.1), S_OK, 0.1},
      {CComVariant(L"0,75"), S_OK, 0.75},
      {CComVariant(L"0.2500"), S_OK, 0.25},
      {CComVariant(L"8.5 mm"), S_OK, 8.5},
      {CComVariant(), S_OK, std::nullopt},
      // The first character that is no sign and no digit is read as the point, whatever it is.
      {CComVariant(L"M10"), S_OK, 0.1},
      {CComVariant(L"1e3"), S_OK, 1.3},
      {CComVariant(L"1e-05"), S_OK, 1.0},
      {CComVariant(1e-05), S_OK, 1.0},
      {CComVariant(L"-2x5"), S_OK, -2.5},
      {CComVariant(L"abc"), S_OK, 0.0},
      {CComVariant(L"+-"), S_OK, 0.0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "vt " << test.given.vt);
    ASSERT_HR(info.Put(L"TapDrillDiameter", test.given), test.result);
    EXPECT_EQ(NumberOf(info(L"TapDrillDiameter")), test.read);
  }
  // Every value getter reads its text so.
  ASSERT_OK(info.Put(L"MajorDiameterMax", L"M10"));
  EXPECT_EQ(NumberOf(info(L"MajorDiameterMax")), 0.1);
  // A null BSTR or an array is refused and changes nothing.
  ASSERT_OK(info.Put(L"TapDrillDiameter", L"8.5"));
  VARIANT nullText;
  nullText.vt = VT_BSTR;
  nullText.bstrVal = nullptr;
  EXPECT_HR(info.As<StandardThreadInfo>()->put_TapDrillDiameter(nullText), E_INVALIDARG);
  VARIANT array;
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = texts.m_psa;
  EXPECT_HR(info.As<StandardThreadInfo>()->put_TapDrillDiameter(array), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(NumberOf(info(L"TapDrillDiameter")), 8.5);
  // Nor is an array a length of a thread.
  array.vt = VT_ARRAY | VT_BSTR;
  EXPECT_HR(Feature().As<ThreadFeature>()->SetThreadLength(array, Edge(BottomEdge()).Object()),
            DISP_E_TYPEMISMATCH);
  EXPECT_TRUE(Feature()(L"FullLength").Flag());
}

TEST_F(ThreadsTest, TaperedThreadReplacesTheCachedInformation) {
  const Late straight = Info();
  ASSERT_OK(Threads().SetThreadFeatureThreadInfo(*thread_, *Record(L"Rc 1/8")));
  EXPECT_EQ(Feature()(L"ThreadInfoType").Integer(), kTaperedThread);
  const Late tapered = Info();
  EXPECT_FALSE(IsSameObject(tapered.Object(), straight.Object()));
  EXPECT_EQ(tapered(L"Type").Integer(), kTaperedThreadInfoObject);
  EXPECT_EQ(tapered(L"ThreadsPerInch").Text(), L"28");
  EXPECT_NEAR(tapered(L"Pitch").Number(), 0.0357143, 1e-12);
  EXPECT_FALSE(tapered.As<StandardThreadInfo>());
  // The straight object now reads a taper: its straight members fail.
  EXPECT_HR(straight(L"Class").Result(), E_FAIL);
  EXPECT_HR(straight(L"NumericPitch").Result(), E_FAIL);
  ASSERT_OK(tapered.Put(L"Pitch", 1.0 / 14));
  EXPECT_NEAR(tapered(L"Pitch").Number(), 0.0714286, 1e-12);
  ASSERT_OK(tapered.Put(L"VanishThread", L"0,3"));
  EXPECT_EQ(NumberOf(tapered(L"VanishThread")), 0.3);
  part_->Undo();
  part_->Undo();
  EXPECT_EQ(Feature()(L"ThreadInfoType").Integer(), kTaperedThread);
}

TEST_F(ThreadsTest, ThreadInfoIsTakenOnlyFromThisLibrarysThreads) {
  const Late feature = Feature();
  ASSERT_OK(feature(L"SetThreadLength", 0.5, Edge(BottomEdge())).Result());
  const Late given(GetAs<IDispatch>(host_->PrivateFactory(),
                                    &_IKxApplicationCalvoraPvtFactory::CreateThreadInfo, true, true,
                                    L"M", L"M8x1.25", nullptr)
                       .p);
  ASSERT_TRUE(given.Object());
  EXPECT_EQ(given(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_TRUE(given(L"Internal").Flag());
  // Not yet used, it keeps the values that it was made with, and has no length to run.
  const std::wstring unused =
      L"no thread or hole uses this information yet: it keeps the values "
      L"that it was made with";
  EXPECT_HR(given(L"FullLength").Result(), E_FAIL);
  EXPECT_EQ(given(L"FullLength").Description(), L"HoleTapInfo.FullLength failed: " + unused);
  EXPECT_HR(given.Put(L"Internal", true), E_FAIL);
  EXPECT_EQ(given.Assign(L"Internal", false).Description(),
            L"HoleTapInfo.Internal failed: " + unused);
  EXPECT_TRUE(given(L"Internal").Flag());

  // The record says full length; the partial thread stays partial, and so does the record.
  ASSERT_OK(feature.Put(L"ThreadInfo", given));
  EXPECT_FALSE(feature(L"FullLength").Flag());
  EXPECT_EQ(Info()(L"NominalSize").Text(), L"8");
  EXPECT_EQ(given(L"NominalSize").Text(), L"8");

  // A face answers the host's object support, but holds no thread.
  const CComPtr<IDispatch> face = ObjectOf<IDispatch>(part_, side_);
  EXPECT_HR(feature.As<ThreadFeature>()->put_ThreadInfo(reinterpret_cast<ThreadInfo*>(face.p)),
            E_INVALIDARG);
  EXPECT_EQ(Info()(L"NominalSize").Text(), L"8");
}

TEST_F(ThreadsTest, AxisStartsWhereTheFaceStarts) {
  const Late info = Info();
  const Late points = info(L"ThreadBasePoints");
  ASSERT_EQ(points(L"Count").Integer(), 1);
  EXPECT_NEAR(points(L"Item", 1)(L"Z").Number(), 0, 1e-12);
  EXPECT_NEAR(std::abs(info(L"ThreadDirection")(L"Z").Number()), 1, 1e-12);
  EXPECT_NEAR(std::abs(info(L"ThreadUnitDirection")(L"Z").Number()), 1, 1e-12);
  EXPECT_NEAR(info(L"ThreadUnitDirection")(L"X").Number(), 0, 1e-12);
}

TEST_F(ThreadsTest, HostRefusesWhatCannotBeThreaded) {
  RDxFeature* made = nullptr;
  KxThreadInput input;
  input.record = Record(L"M6x1").get();
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(cylinder_);
  input.face = faces.front().RoundSurface() ? faces.back() : faces.front();
  EXPECT_HR(Threads().AddThread(input, made), E_INVALIDARG);
  input.face = side_;
  input.fullLength = false;
  EXPECT_HR(Threads().AddThread(input, made), E_INVALIDARG);
  EXPECT_HR(AddThread(nullptr, true, made), E_INVALIDARG);
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 1);
}

TEST_F(ThreadsTest, FeatureIsDeletedAndComesBackWithUndo) {
  const Late info = Info();
  EXPECT_EQ(info(L"NominalSize").Text(), L"10");
  ASSERT_OK(Feature()(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 0);
  // It answers from what it read last, and can change nothing.
  EXPECT_EQ(info(L"NominalSize").Text(), L"10");
  EXPECT_HR(info.Put(L"NominalSize", L"6"), E_FAIL);
  part_->Undo();
  EXPECT_EQ(ThreadFeatures()(L"Count").Integer(), 1);
  ASSERT_OK(info.Put(L"NominalSize", L"6"));
  EXPECT_EQ(Info()(L"NominalSize").Text(), L"6");
}

// The host asks for the thread of a feature that it names.
TEST_F(ThreadsTest, HostFindsTheThreadOfAFeatureByItsId) {
  const NMxFeatureIds ids = {{thread_->GetNodeId(), 0}};
  const CComPtr<IDispatch> info =
      Get(part_.Factory(), &_IKxCalvoraPvtFactory::GetFeatureThreadInfo, ids);
  EXPECT_TRUE(IsSameObject(info, Info().Object()));
  const NMxFeatureIds none = {{thread_->GetNodeId() + 1000, 0}};
  EXPECT_HR(Try(part_.Factory(), &_IKxCalvoraPvtFactory::GetFeatureThreadInfo, none), E_FAIL);
}

// The host's road for the fastener of a clearance, which holes and slots take.
TEST_F(ThreadsTest, HostKeepsTheFastenerOfAClearanceWithUndo) {
  const std::vector<UCxFastenerInfo>* fasteners = UCxFastenerDataUtil::GetFastenerData();
  ASSERT_TRUE(fasteners && fasteners->size() == 3);
  const UCxFastenerInfo& m8 = (*fasteners)[1];
  EXPECT_EQ(m8.GetFastenerSize(), L"M8");
  EXPECT_HR(Threads().SetHoleClearance(*thread_, &m8, 3), E_INVALIDARG);
  ASSERT_OK(Threads().SetHoleClearance(*thread_, &m8, RDxClearanceAttribute::kLooseFit));
  const auto* attribute = KxFindAttribute<RDxClearanceAttribute>(thread_);
  ASSERT_TRUE(attribute);
  EXPECT_EQ(attribute->GetSize(), L"M8");
  EXPECT_EQ(attribute->GetFitType(), RDxClearanceAttribute::kLooseFit);
  ASSERT_OK(Threads().SetHoleClearance(*thread_, nullptr, 0));
  EXPECT_FALSE(KxFindAttribute<RDxClearanceAttribute>(thread_));
  part_->Undo();
  ASSERT_TRUE(KxFindAttribute<RDxClearanceAttribute>(thread_));
  EXPECT_EQ(KxFindAttribute<RDxClearanceAttribute>(thread_)->GetStandard(), L"ISO");
}

TEST_F(ThreadsTest, EachDocumentKeepsTheDiameterThatSizesItsTappedHoles) {
  IFxThreadSettings* settings = KxGetStaticInterface<IFxThreadSettings>();
  ASSERT_TRUE(settings);
  RDxObject& document = *part_.Fragment().GetContainer();
  const TestDocument other = NewPart();
  int number = -1;
  ASSERT_OK(settings->GetDefaultHoleDiameterReference(document, number));
  EXPECT_EQ(number, 0);
  EXPECT_HR(settings->SetDefaultHoleDiameterReference(document, 4), E_INVALIDARG);
  ASSERT_OK(settings->SetDefaultHoleDiameterReference(document, 2));
  ASSERT_OK(settings->GetDefaultHoleDiameterReference(document, number));
  EXPECT_EQ(number, 2);
  ASSERT_OK(settings->GetDefaultHoleDiameterReference(*other.Fragment().GetContainer(), number));
  EXPECT_EQ(number, 0);
  part_->Undo();
  ASSERT_OK(settings->GetDefaultHoleDiameterReference(document, number));
  EXPECT_EQ(number, 0);
}

}  // namespace
