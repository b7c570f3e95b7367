// Datum definitions: made by the datums collection from target points and what is given or left
// to its default, kept in memory as copies, and read and edited live on a datum.

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/collections.h"
#include "objstore/services.h"
#include "platform/atl/com_safe_array.h"

namespace {

using DatumTargetKind = DUxDatumTargetState::EDatumTargetType;

// An array as scripts receive it, one VARIANT an element.
template <class T>
std::vector<T> DatumArrayOf(const Late& array) {
  // Holds the array for the whole loop, as the elements are read out of it and not out of a copy.
  const CComVariant value = array.Value();
  std::vector<T> elements;
  // Only an array of VARIANTs is read. Anything else, a typed array included, goes on as a null
  // array, so the caller's comparison shows the wrong form.
  for (const VARIANT& element :
       SafeArrayElements<VARIANT>(value.vt == (VT_ARRAY | VT_VARIANT) ? value.parray : nullptr)) {
    CComVariant converted;
    EXPECT_OK(converted.ChangeType(kElementVarType<T>, &element));
    // The element has been converted to the type that belongs to T, and the matching union member
    // has to be read: lVal for VT_I4, dblVal otherwise. T is therefore LONG or double.
    elements.push_back(kElementVarType<T> == VT_I4 ? T(converted.lVal) : T(converted.dblVal));
  }
  return elements;
}

// The way in, unlike the way out, uses a typed array: LONGs travel as VT_ARRAY | VT_I4, with no
// VARIANT around each element.
template <class T>
CComVariant DatumArray(std::vector<T> values) {
  CComSafeArray<T> array;
  EXPECT_OK(array.Assign(values));
  CComVariant variant;
  variant.vt = VT_ARRAY | kElementVarType<T>;
  // Detach hands the array over to the variant, which destroys it when cleared. Without it both
  // wrappers would destroy the same array.
  variant.parray = array.Detach();
  return variant;
}

class DatumDefinitionsTest : public AnnotationTest {
 protected:
  Late Datums() const { return Annotations()(L"Datums"); }
  Late Host() const { return Late(host_.p); }
  Late At(double x, double y, double z) const { return Host()(L"Point", x, y, z); }
  // Each call adds another work point to the document, even at coordinates used before.
  Late WorkPoint(double x, double y, double z) const {
    return Document()(L"WorkPoints")(L"AddFixed", At(x, y, z));
  }
  // An empty list gives an empty collection, which is not the same as an argument left out.
  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Host()(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  // The plane of the block's top.
  Late TopPlane() const {
    return Annotations()(L"CreateAnnotationPlaneDefinition",
                         Document()(L"WorkPlanes")(L"Item", L"XY Plane"));
  }

  IKxGdtService& Service() const { return *KxGetInterface<IKxGdtService>(&part_.Database()); }

  // A datum with targets of one kind, at no particular place, with their sizes.
  DUx3daDatumCollector* AddTargets(DatumTargetKind kind, std::size_t count,
                                   const std::wstring& width = L"",
                                   const std::wstring& height = L"") const {
    std::vector<UCx3daDatumTargetUtil> utils(count);
    for (std::size_t at = 0; at < count; ++at) {
      utils[at].type = kind;
      // Targets are numbered from 1, so two of them get 1 and 2. The sizes are texts with their
      // unit, such as "1 cm", and every target gets the same ones.
      utils[at].index = static_cast<long>(at + 1);
      utils[at].widthText = width;
      utils[at].heightText = height;
    }
    // Stays null if the service makes no datum, so a test that uses the pointer checks it first.
    DUx3daDatumCollector* datum = nullptr;
    EXPECT_OK(Service().CreateDatumTargets(part_.Root(), L"", utils, datum));
    return datum;
  }
};

// Without planes or text positions, each target takes the first plane proposed at its point and
// stands 5 cm from it along the Y axis, in that plane.
TEST_F(DatumDefinitionsTest, ADefinitionOfTargetPointsTakesItsDefaults) {
  EXPECT_EQ(Datums()(L"GetNextDatumLabel").Text(), L"A");
  // Takes label A, so the definition made next has to propose B.
  AddTargets(DatumTargetKind::kPoint, 1);
  const Late definition = Datums()(L"CreateDefinition", Collection({WorkPoint(1, 1, 2)}));
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kModelDatumDefinitionObject);
  EXPECT_EQ(DatumArrayOf<LONG>(definition(L"TargetIndices")), std::vector<LONG>{1});
  EXPECT_EQ(definition(L"TargetType").Integer(), kPointDatumTarget);
  EXPECT_EQ(definition(L"DatumLabel").Text(), L"B");
  EXPECT_EQ(definition(L"DatumFeatureType").Integer(), kDatumFeatureType0);
  EXPECT_FALSE(definition(L"DatumGeometry").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_EQ(definition(L"TargetPlanes")(L"Count").Integer(), 1);
  // The point (1, 1, 2) moved 5 along Y gives (1, 6, 2).
  EXPECT_THAT(definition(L"TextPositions")(L"Item", LONG{1}), IsPoint(1, 6, 2));

  // Giving the plane leaves the text position to its default, which comes out the same.
  const Late given =
      Datums()(L"CreateDefinition", Collection({WorkPoint(1, 1, 2)}), Collection({TopPlane()}));
  EXPECT_THAT(given(L"TextPositions")(L"Item", LONG{1}), IsPoint(1, 6, 2));
}

TEST_F(DatumDefinitionsTest, ArgumentsOfTheWrongFormOrLengthAreRefused) {
  const Late points = Collection({WorkPoint(1, 1, 2), WorkPoint(2, 1, 2)});
  const Late planes = Collection({TopPlane(), TopPlane()});
  // COM's mark for an optional argument left out. It lets a test give a later argument while an
  // earlier one takes its default.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  // Refused in turn are no points at all, one plane for two points, one index for two points, and
  // indices given as doubles, which are not converted even when they are whole numbers.
  EXPECT_HR(Datums()(L"CreateDefinition", Collection({})).Result(), E_INVALIDARG);
  EXPECT_HR(Datums()(L"CreateDefinition", points, Collection({TopPlane()})).Result(), E_INVALIDARG);
  EXPECT_HR(Datums()(L"CreateDefinition", points, planes, missing, DatumArray<LONG>({1})).Result(),
            E_INVALIDARG);
  EXPECT_HR(Datums()(L"CreateDefinition", points, planes, missing, DatumArray<double>({1.0, 2.0}))
                .Result(),
            E_INVALIDARG);
  // One value comes as VT_I4 and the other as VT_I2, and both are refused.
  for (const CComVariant& type : {CComVariant(LONG{5}), CComVariant(short{0x1D})}) {
    EXPECT_HR(Datums()(L"CreateDefinition", points, planes, missing, missing, type).Result(),
              E_INVALIDARG);
  }
  const Late given =
      Datums()(L"CreateDefinition", points, planes, missing, DatumArray<LONG>({4, 0}),
               LONG{kCircularAreaDatumTarget}, DatumArray<double>({0.5, 0.25}), missing, L"");
  // A definition in memory keeps an index of 0 as given. On a live datum, 0 is replaced by a
  // number, as the live test shows.
  EXPECT_EQ(DatumArrayOf<LONG>(given(L"TargetIndices")), (std::vector<LONG>{4, 0}));
  EXPECT_EQ(DatumArrayOf<double>(given(L"AreaDiameters")), (std::vector<double>{0.5, 0.25}));
  // The sizes were given for circles, so they read as diameters only; asking for widths fails
  // instead of giving an empty array.
  EXPECT_HR(given(L"AreaWidths").Result(), E_FAIL);
  EXPECT_EQ(given(L"DatumLabel").Text(), L"");
}

TEST_F(DatumDefinitionsTest, RectangularTargetsTakeSizesAndOneSizeForAll) {
  const Late points = Collection({WorkPoint(1, 1, 2), WorkPoint(2, 1, 2), WorkPoint(3, 1, 2)});
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  const Late definition = Datums()(L"CreateDefinition", points, missing, missing, missing,
                                   LONG{kRectangularAreaDatumTarget});
  // With no sizes given, each of the three rectangles is 1 wide and 1 high.
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaWidths")), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaHeights")), (std::vector<double>{1, 1, 1}));
  EXPECT_HR(definition(L"AreaDiameters").Result(), E_FAIL);
  // One pair of numbers is spread over all the targets, so three points give three equal widths
  // and three equal heights.
  ASSERT_OK(definition(L"SetAreaSize", 2.0, 3.0).Result());
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaWidths")), (std::vector<double>{2, 2, 2}));
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaHeights")), (std::vector<double>{3, 3, 3}));
  // A size of zero, a height left out and a height given as a text are each refused; the text is
  // not converted, although it reads as a number.
  EXPECT_HR(definition(L"SetAreaSize", 0.0, 3.0).Result(), E_INVALIDARG);
  EXPECT_HR(definition(L"SetAreaSize", 2.0).Result(), E_INVALIDARG);
  EXPECT_HR(definition(L"SetAreaSize", 2.0, L"3").Result(), E_INVALIDARG);
  // The type of a definition in memory can change at any time, and the type decides which sizes
  // can be read or set. Points have none.
  ASSERT_OK(definition.Put(L"TargetType", LONG{kPointDatumTarget}));
  EXPECT_HR(definition(L"SetAreaSize", 2.0, 3.0).Result(), E_FAIL);
  EXPECT_HR(definition(L"AreaWidths").Result(), E_FAIL);

  // Circles that become rectangles have no heights yet: the call is refused, the sizes kept.
  const Late circles = Datums()(L"CreateDefinition", points, missing, missing, missing,
                                LONG{kCircularAreaDatumTarget}, DatumArray<double>({4, 5, 6}));
  ASSERT_OK(circles.Put(L"TargetType", LONG{kRectangularAreaDatumTarget}));
  EXPECT_HR(circles(L"SetAreaSize", 2.0, 3.0).Result(), E_FAIL);
  // Diameters and widths are one list under two names: the 4, 5 and 6 given for circles now read
  // as widths. None of them has become 2, so the call fails before it writes anything.
  EXPECT_EQ(DatumArrayOf<double>(circles(L"AreaWidths")), (std::vector<double>{4, 5, 6}));
}

// A refused collection leaves the one held; what is held is a copy, and so is what is handed out.
TEST_F(DatumDefinitionsTest, ADefinitionInMemoryKeepsCopiesAndItsCopyHasTheSameValues) {
  const Late points = Collection({WorkPoint(1, 1, 2)});
  const Late definition = Datums()(L"CreateDefinition", points);
  // The client's collection grows to two points after the definition was made, and the definition
  // still counts one.
  ASSERT_OK(points(L"Add", WorkPoint(2, 2, 2)).Result());
  EXPECT_EQ(definition(L"TargetPoints")(L"Count").Integer(), 1);
  // The typed interface lets the test hand over null and wrongly typed pointers, which the
  // late-bound call cannot pass on in that form.
  const CComPtr<ModelDatumDefinition> early = definition.As<ModelDatumDefinition>();
  // An object that cannot be copied as a collection leaves the one held.
  EXPECT_HR(definition.Put(L"TargetPoints", At(0, 0, 0)), DISP_E_TYPEMISMATCH);
  const CComPtr<IDispatch> notCollection = At(0, 0, 0).Object();
  // The casts only change the pointer's static type: the object behind it is still a point and has
  // no collection to copy.
  EXPECT_HR(early->put_TargetPoints(
                static_cast<ObjectCollection*>(static_cast<IDispatch*>(notCollection.p))),
            E_FAIL);
  EXPECT_HR(early->put_TargetPlanes(nullptr), E_INVALIDARG);
  EXPECT_HR(early->put_TextPositions(nullptr), E_INVALIDARG);
  // Neither the wrong objects nor the nulls have cleared the points held before.
  EXPECT_EQ(definition(L"TargetPoints")(L"Count").Integer(), 1);
  ASSERT_OK(definition.Put(L"DatumLabel", L"K"));
  ASSERT_OK(definition.Put(L"DatumFeatureType", LONG{kDatumFeatureType3}));

  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(IsSameObject(copy.Object(), definition.Object()));
  EXPECT_EQ(copy(L"DatumLabel").Text(), L"K");
  EXPECT_EQ(copy(L"DatumFeatureType").Integer(), kDatumFeatureType3);
  // Values left to their defaults are copied like those that were put: the index 1 and the one
  // text position are there as well.
  EXPECT_EQ(DatumArrayOf<LONG>(copy(L"TargetIndices")), std::vector<LONG>{1});
  EXPECT_EQ(copy(L"TextPositions")(L"Count").Integer(), 1);
}

TEST_F(DatumDefinitionsTest, ALiveDefinitionReadsAndEditsTheDatum) {
  DUx3daDatumCollector* datum = AddTargets(DatumTargetKind::kRectangularArea, 2, L"1 cm", L"2 cm");
  ASSERT_TRUE(datum);
  const Late object = Datums()(L"Item", LONG{1});
  const Late definition = object(L"Definition");
  // Reading the definition twice gives the same object, and its parent is the datum, where a
  // definition in memory has none.
  EXPECT_TRUE(IsSameObject(object(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), object.Object()));
  EXPECT_EQ(definition(L"TargetType").Integer(), kRectangularAreaDatumTarget);
  EXPECT_EQ(definition(L"DatumLabel").Text(), L"A");
  EXPECT_EQ(DatumArrayOf<LONG>(definition(L"TargetIndices")), (std::vector<LONG>{1, 2}));
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaWidths")), (std::vector<double>{1, 1}));
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaHeights")), (std::vector<double>{2, 2}));
  EXPECT_HR(definition(L"AreaDiameters").Result(), E_FAIL);

  // Indices that do not fit in 16 bits are refused, and the datum keeps its own.
  EXPECT_HR(definition.Put(L"TargetIndices", DatumArray<LONG>({65537, 3})), E_INVALIDARG);
  EXPECT_EQ(DatumArrayOf<LONG>(definition(L"TargetIndices")), (std::vector<LONG>{1, 2}));
  // A 0 asks for a free number. The second target takes 1, so the first gets 2.
  ASSERT_OK(definition.Put(L"TargetIndices", DatumArray<LONG>({0, 1})));
  EXPECT_EQ(DatumArrayOf<LONG>(definition(L"TargetIndices")), (std::vector<LONG>{2, 1}));

  // The datum's own label does not count as one already in use, so putting it again succeeds.
  ASSERT_OK(definition.Put(L"DatumLabel", L"A"));
  ASSERT_OK(definition.Put(L"DatumLabel", L"C"));
  EXPECT_EQ(datum->GetLabel(), L"C");
  EXPECT_HR(definition.Put(L"DatumLabel", L"I"), E_INVALIDARG);
  // The interface's codes and the datum's own numbers are two sets: the constant is stored as 7 on
  // the datum, while a plain 7 is refused as a code.
  ASSERT_OK(definition.Put(L"DatumFeatureType", LONG{kDatumFeatureType7}));
  EXPECT_EQ(datum->GetDatumFeatureType(), 7);
  EXPECT_HR(definition.Put(L"DatumFeatureType", LONG{7}), E_INVALIDARG);
  // The kind of a datum's targets is fixed once it is made, unlike that of a definition in memory.
  EXPECT_HR(definition.Put(L"TargetType", LONG{kPointDatumTarget}), E_FAIL);
  const CComPtr<ModelDatumDefinition> early = definition.As<ModelDatumDefinition>();
  // Replacing the points of a live datum is not supported, even with a proper collection. A null
  // has a result of its own.
  EXPECT_HR(early->put_TargetPoints(Host()(L"NewCollection").As<ObjectCollection>()), E_NOTIMPL);
  EXPECT_HR(early->put_TargetPoints(nullptr), E_FAIL);

  ASSERT_OK(definition(L"SetAreaSize", 3.0, 4.0).Result());
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaWidths")), (std::vector<double>{3, 3}));
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaHeights")), (std::vector<double>{4, 4}));
  // An array gives each target its own height, where SetAreaSize gave them all the same.
  ASSERT_OK(definition.Put(L"AreaHeights", DatumArray<double>({5.0, 6.0})));
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaHeights")), (std::vector<double>{5, 6}));
  // The array is a single step: one undo takes back both heights, to the 4 and 4 that SetAreaSize
  // had set.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(DatumArrayOf<double>(definition(L"AreaHeights")), (std::vector<double>{4, 4}));
}

// Only a work plane or axis stands for a datum.
TEST_F(DatumDefinitionsTest, TheDatumGeometryIsAWorkPlaneOrAxis) {
  AddTargets(DatumTargetKind::kPoint, 1);
  const Late definition = Datums()(L"Item", LONG{1})(L"Definition");
  const Late plane = Document()(L"WorkPlanes")(L"Item", L"XY Plane");
  // A work point is refused although it is a work feature too.
  EXPECT_HR(definition.Put(L"DatumGeometry", WorkPoint(1, 1, 1)), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"DatumGeometry", plane));
  EXPECT_TRUE(IsSameObject(definition(L"DatumGeometry").Object(), plane.Object()));
  const CComPtr<ModelDatumDefinition> early = definition.As<ModelDatumDefinition>();
  // A null clears the geometry, so it is a valid value here and not a wrong argument.
  ASSERT_OK(early->put_DatumGeometry(nullptr));
  EXPECT_FALSE(definition(L"DatumGeometry").Object());
}

}  // namespace
