/*
 * Makes calls that the host has to refuse and compares both the error code and the whole text of
 * the message. The objects that the calls need come first: the fixture's part, a second part whose
 * objects are foreign to it, and an assembly with one occurrence in place and one deleted. A table
 * then pairs each call with its expected code and message. A name clash between two open documents
 * is checked after the table, since the other document must first be given its name.
 */
#include <limits>

#include "support/host_test.h"
#include "support/refusals.h"

namespace {

using RefusalReasonsTest = PartTest;

// What the application and a document refuse names the argument, as the interface does, and says
// what is wrong with it; the code stays what it was.
TEST_F(RefusalReasonsTest, NameTheArgumentAndWhy) {
  const Late host(host_);
  const Late part(part_.Script());
  const TestDocument other = NewPart();
  // The plane belongs to the second part, so it is of the right kind for calls on the first part
  // and can only be refused for its document.
  const Late foreignPlane = Late(other.Script())(L"WorkPlanes")(L"Item", 1);
  const Late origin = host(L"Point", 0.0, 0.0, 0.0);
  const Late along = host(L"Vector", 1.0, 0.0, 0.0);
  const Late block = part(L"AddBlock", 1.0, 2.0, 3.0);
  // The null has the type of an object pointer, so the calls below hand over an object argument
  // that is empty, and the expected reason is "is not given" rather than a wrong kind.
  IDispatch* const none = nullptr;
  const TestDocument assembly = NewAssembly();
  // This occurrence shows the second part, not the fixture's part. A work plane of the fixture's
  // part is therefore foreign to it, while foreignPlane belongs to its component.
  const Late occurrence = Late(assembly.Script())(L"Place", Late(other.Script()), 0.0, 0.0, 0.0);
  const Late gone = Late(assembly.Script())(L"Place", Late(other.Script()), 5.0, 0.0, 0.0);
  // The deletion has to succeed before the table runs, as its first two cases read properties of
  // the deleted occurrence through the variable that still holds it. They expect E_FAIL and not
  // E_INVALIDARG, because no argument is at fault.
  ASSERT_OK(gone(L"Delete").Result());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each entry holds the call as text, the call itself, the code and the message. The calls are
  // lambdas, so building the table runs none of them. They capture by reference, so the objects
  // above must live until the table has been used.
  const RefusalCase cases[] = {
      {"gone('Definition')", [&] { return gone(L"Definition"); }, E_FAIL,
       L"ComponentOccurrence.Definition failed: it is deleted"},
      {"gone('Transformation')", [&] { return gone(L"Transformation"); }, E_FAIL,
       L"ComponentOccurrence.Transformation failed: it is deleted"},
      {"host('Point', 1.0, nan, 0.0)", [&] { return host(L"Point", 1.0, nan, 0.0); }, E_INVALIDARG,
       L"HostApplication.Point failed: y is not a finite number"},
      {"host('Matrix', origin, along, along)",
       [&] { return host(L"Matrix", origin, along, along); }, E_INVALIDARG,
       L"HostApplication.Matrix failed: yAxis is of the wrong kind (a vector across xAxis)"},
      {"host('Matrix', origin, none, along)", [&] { return host(L"Matrix", origin, none, along); },
       E_INVALIDARG, L"HostApplication.Matrix failed: xAxis is not given"},
      {"host('OrientedBox', origin, along, none, along)",
       [&] { return host(L"OrientedBox", origin, along, none, along); }, E_INVALIDARG,
       L"HostApplication.OrientedBox failed: two is not given"},
      {"host('OrientedBox', origin, along, along, along)",
       [&] { return host(L"OrientedBox", origin, along, along, along); }, E_INVALIDARG,
       L"HostApplication.OrientedBox failed: one, two and three span no space"},
      {"host('Matrix2d', host('Point2d', 0.0, 0.0), nan)",
       [&] { return host(L"Matrix2d", host(L"Point2d", 0.0, 0.0), nan); }, E_INVALIDARG,
       L"HostApplication.Matrix2d failed: angle is not a finite number"},
      {"host('Color', 1, 2, 3, -1.0)", [&] { return host(L"Color", 1, 2, 3, -1.0); }, E_INVALIDARG,
       L"HostApplication.Color failed: opacity is out of its range (0 to 1)"},
      {"host('Matrix', origin, along, host('Vector', 0.0, 1.0, 0.0))('Cell', 0, 2)",
       [&] {
         // The axes (1, 0, 0) and (0, 1, 0) are perpendicular, so the matrix itself is made and
         // the refusal comes from Cell. Rows count from 1, which makes row 0 the fault while
         // column 2 passes.
         return host(L"Matrix", origin, along, host(L"Vector", 0.0, 1.0, 0.0))(L"Cell", 0, 2);
       },
       E_INVALIDARG, L"Matrix.Cell failed: row is out of its range (1 to 4)"},
      {"host('Color', 1, 2, 3, 1.0).Assign('Opacity', 2.0)",
       [&] { return host(L"Color", 1, 2, 3, 1.0).Assign(L"Opacity", 2.0); }, E_INVALIDARG,
       L"Color.Opacity failed: Opacity is out of its range (0 to 1)"},
      {"host('NewEdgeCollection', LONG{0})", [&] { return host(L"NewEdgeCollection", LONG{0}); },
       E_INVALIDARG, L"HostApplication.NewEdgeCollection failed: kind is an unknown code"},
      {"host('SetWorkbookCell', 'sizes.xlsx', 'B', '2')",
       [&] { return host(L"SetWorkbookCell", L"sizes.xlsx", L"B", L"2"); }, E_INVALIDARG,
       L"HostApplication.SetWorkbookCell failed: cell is of the wrong kind (the address of a "
       L"cell, as B2)"},
      {"host('GetWorkbookCell', 'nowhere.xlsx', 'B2')",
       [&] { return host(L"GetWorkbookCell", L"nowhere.xlsx", L"B2"); }, E_INVALIDARG,
       L"HostApplication.GetWorkbookCell failed: fileName names no workbook"},
      {"part('MassProperties').Assign('Mass', -1.0)",
       [&] { return part(L"MassProperties").Assign(L"Mass", -1.0); }, E_INVALIDARG,
       L"MassProperties.Mass failed: Mass is out of its range (0 or more)"},
      {"occurrence('CreateGeometryProxy', part('WorkPlanes')('Item', 1))",
       [&] { return occurrence(L"CreateGeometryProxy", part(L"WorkPlanes")(L"Item", 1)); },
       E_INVALIDARG,
       L"ComponentOccurrence.CreateGeometryProxy failed: object is of another document (than the "
       L"occurrence's component)"},
      {"occurrence('CreateGeometryProxy', part('WorkPlanes'))",
       [&] { return occurrence(L"CreateGeometryProxy", part(L"WorkPlanes")); }, E_INVALIDARG,
       L"ComponentOccurrence.CreateGeometryProxy failed: object is of the wrong kind (an object "
       L"of the model that an occurrence shows)"},
      {"occurrence('CreateGeometryProxy', occurrence('CreateGeometryProxy', foreignPlane))",
       [&] {
         // The inner call has a plane of the occurrence's own component, so it yields a proxy. The
         // outer call is then given that proxy instead of the plane and refuses it as an object of
         // another document.
         return occurrence(L"CreateGeometryProxy",
                           occurrence(L"CreateGeometryProxy", foreignPlane));
       },
       E_INVALIDARG,
       L"ComponentOccurrence.CreateGeometryProxy failed: object is of another document (than the "
       L"occurrence's component)"},
      {"occurrence.Assign('Transformation', none)",
       [&] { return occurrence.Assign(L"Transformation", none); }, E_INVALIDARG,
       L"ComponentOccurrence.Transformation failed: Transformation is not given"},
      {"part('AddBlock', 0.0, 2.0, 0.5)", [&] { return part(L"AddBlock", 0.0, 2.0, 0.5); },
       E_INVALIDARG,
       L"HostDocument.AddBlock failed: dx is out of its range (a finite size above 0 and at most "
       L"1e30)"},
      {"part('AddBlock', 1.0, 2.0, 1e300)", [&] { return part(L"AddBlock", 1.0, 2.0, 1e300); },
       E_INVALIDARG,
       L"HostDocument.AddBlock failed: dz is out of its range (a finite size above 0 and at most "
       L"1e30)"},
      {"part('SetBodyAppearance', block, part('GetMarkStyle', 'Engraved'))",
       [&] { return part(L"SetBodyAppearance", block, part(L"GetMarkStyle", L"Engraved")); },
       E_INVALIDARG,
       L"HostDocument.SetBodyAppearance failed: appearance is of the wrong kind (an appearance)"},
      {"part('SetBodyAppearance', block, Late(other.Script())('GetAppearance', 'Steel'))",
       [&] {
         // An appearance is the right kind of object here, unlike the mark style in the case
         // before, so this case gets past the check of the kind and reaches the check of the
         // document.
         return part(L"SetBodyAppearance", block, Late(other.Script())(L"GetAppearance", L"Steel"));
       },
       E_INVALIDARG, L"HostDocument.SetBodyAppearance failed: appearance is of another document"},
      {"part('DeleteWorkFeature', origin)", [&] { return part(L"DeleteWorkFeature", origin); },
       E_INVALIDARG,
       L"HostDocument.DeleteWorkFeature failed: feature is of the wrong kind (a work feature or a "
       L"user coordinate system)"},
      {"part('DeleteWorkFeature', foreignPlane)",
       [&] { return part(L"DeleteWorkFeature", foreignPlane); }, E_INVALIDARG,
       L"HostDocument.DeleteWorkFeature failed: feature is of another document"},
      {"part('DeleteWorkFeature', part('WorkPlanes')('Item', 1))",
       [&] { return part(L"DeleteWorkFeature", part(L"WorkPlanes")(L"Item", 1)); }, E_FAIL,
       L"HostDocument.DeleteWorkFeature failed: feature is one that no user may delete"},
      {"part('CreateGeometryIntent', block('Faces')('Item', 1), 2.0)",
       [&] { return part(L"CreateGeometryIntent", block(L"Faces")(L"Item", 1), 2.0); },
       E_INVALIDARG,
       L"HostDocument.CreateGeometryIntent failed: intent is out of its range (0 to 1)"},
      {"part('CreateGeometryIntent', block('Faces')('Item', 1), LONG{7})",
       [&] { return part(L"CreateGeometryIntent", block(L"Faces")(L"Item", 1), LONG{7}); },
       E_INVALIDARG, L"HostDocument.CreateGeometryIntent failed: intent is an unknown code"},
      {"part('GetAppearance', 'Plaid')", [&] { return part(L"GetAppearance", L"Plaid"); },
       E_INVALIDARG,
       L"HostDocument.GetAppearance failed: name \"Plaid\" is no appearance of the library"},
      {"part.Assign('FullFileName', '')", [&] { return part.Assign(L"FullFileName", L""); },
       E_INVALIDARG, L"HostDocument.FullFileName failed: FullFileName is empty"},
  };
  ExpectRefusals(cases);
  // The name must be taken before the clash can be shown, so this assignment has to succeed first.
  ASSERT_OK(Late(other.Script()).Put(L"FullFileName", L"Taken.part"));
  // The two names differ only in the case of their letters, so the refusal shows that file names
  // are compared without regard to case.
  EXPECT_HR(part.Put(L"FullFileName", L"taken.PART"), E_INVALIDARG);
  // The description belongs to the latest failed call, so it is read directly after the refused
  // assignment; another call in between could replace it. The message quotes the name as it was
  // given here, "taken.PART", and not as the other document spells it.
  EXPECT_EQ(ErrorInfoDescription(),
            L"HostDocument.FullFileName failed: FullFileName \"taken.PART\" is another open "
            L"document's");
}

}  // namespace
