// The creating members of the collection, each one form of a creating operation.

#include "assembly/constraints/constraints.h"
#include "assembly/constraints/creating.h"

namespace Forms = KxConstraintForms;

// Goes through AddAngle2 with the last flag set, so the flag bits come to 4 when `flagTwo` is
// false and to 6 when it is true.
HRESULT CKxAssemblyConstraints::AddAngle(IDispatch* one, VARIANT_BOOL flagOne, IDispatch* two,
                                         VARIANT_BOOL flagTwo, VARIANT angle, VARIANT pointOne,
                                         VARIANT pointTwo, AngleConstraint** result) {
  return AddAngle2(one, flagOne, two, flagTwo, angle, pointOne, pointTwo, VARIANT_TRUE, result);
}

// The older form, which never converts: each entity's flag, then the last.
HRESULT CKxAssemblyConstraints::AddAngle2(IDispatch* one, VARIANT_BOOL flagOne, IDispatch* two,
                                          VARIANT_BOOL flagTwo, VARIANT angle, VARIANT pointOne,
                                          VARIANT pointTwo, VARIANT_BOOL lastFlag,
                                          AngleConstraint** result) {
  // Bit 1 carries `flagTwo` and bit 2 `lastFlag`, while `flagOne` travels apart in `.flag` and bit
  // 0 stays clear. Any nonzero VARIANT_BOOL counts as set: `flagTwo` alone gives 2, `lastFlag`
  // alone 4.
  const std::uint32_t flags = (flagTwo ? 0b10u : 0u) | (lastFlag ? 0b100u : 0u);
  // The structure holds the addresses of this call's own VARIANT parameters, which end with the
  // call, so they must not be kept beyond it.
  return KxCreateConstraint(*this, KxCreatingKinds::kAngle,
                            {.entityOne = one,
                             .entityTwo = two,
                             .value = &angle,
                             .pointOne = &pointOne,
                             .pointTwo = &pointTwo,
                             .flags = flags,
                             .flag = flagOne != VARIANT_FALSE},
                            nullptr, KX_IID_AND_OUT(result));
}

// Takes a solution type and a reference where the older angle forms take flags, and so goes to
// Forms::Angle instead of sharing the path of AddAngle2.
HRESULT CKxAssemblyConstraints::AddAngle3(IDispatch* one, IDispatch* two, VARIANT angle,
                                          LONG solutionType, VARIANT reference, VARIANT pointOne,
                                          VARIANT pointTwo, AngleConstraint** result) {
  return Forms::Angle(*this, nullptr, one, two, angle, solutionType, reference, pointOne, pointTwo,
                      result);
}

HRESULT CKxAssemblyConstraints::AddInsert(IDispatch* one, IDispatch* two, VARIANT_BOOL flag,
                                          VARIANT distance, VARIANT pointOne, VARIANT pointTwo,
                                          InsertConstraint** result) {
  // The extra flag is sent as a 16-bit integer 0, not as an empty variant, so AddInsert2 receives
  // a definite value. An integer variant owns no memory, so passing it by value leaves nothing to
  // free.
  CComVariant extra(short{0});
  return AddInsert2(one, two, flag, distance, extra, pointOne, pointTwo, result);
}

// `offset` and the points go on unread, so a VARIANT of the wrong type is not caught at this
// level.
HRESULT CKxAssemblyConstraints::AddTangent(IDispatch* one, IDispatch* two, VARIANT_BOOL flag,
                                           VARIANT offset, VARIANT pointOne, VARIANT pointTwo,
                                           TangentConstraint** result) {
  return Forms::Tangent(*this, nullptr, one, two, flag, offset, pointOne, pointTwo, result);
}

// Equals AddMate2 with the undirected solution; a caller that needs a directed mate has to use
// that form.
HRESULT CKxAssemblyConstraints::AddMate(IDispatch* one, IDispatch* two, VARIANT offset,
                                        LONG kindOne, LONG kindTwo, VARIANT pointOne,
                                        VARIANT pointTwo, MateConstraint** result) {
  return AddMate2(one, two, offset, kindOne, kindTwo, kUndirectedMateSolution, pointOne, pointTwo,
                  result);
}

// A flush has no solution type to choose, so unlike a mate it has a single creating form here.
HRESULT CKxAssemblyConstraints::AddFlush(IDispatch* one, IDispatch* two, VARIANT offset,
                                         VARIANT pointOne, VARIANT pointTwo,
                                         FlushConstraint** result) {
  return Forms::Flush(*this, nullptr, one, two, offset, pointOne, pointTwo, result);
}

// No value is taken: the two entities and their points are all that defines this kind.
HRESULT CKxAssemblyConstraints::AddTransitional(IDispatch* one, IDispatch* two, VARIANT pointOne,
                                                VARIANT pointTwo, TransitionalConstraint** result) {
  return Forms::Transitional(*this, nullptr, one, two, pointOne, pointTwo, result);
}

// `ratio` stays a VARIANT up to Forms::RotateRotate, and `flag` goes on as the client gave it, not
// reduced to true or false.
HRESULT CKxAssemblyConstraints::AddRotateRotate(IDispatch* one, IDispatch* two, VARIANT ratio,
                                                VARIANT_BOOL flag, VARIANT pointOne,
                                                VARIANT pointTwo, RotateRotateConstraint** result) {
  return Forms::RotateRotate(*this, nullptr, one, two, ratio, flag, pointOne, pointTwo, result);
}

// Differs from AddRotateRotate in its value, which is a distance and not a ratio; the two must not
// be swapped, as both are plain VARIANTs and the compiler would accept either.
HRESULT CKxAssemblyConstraints::AddRotateTranslate(IDispatch* one, IDispatch* two, VARIANT distance,
                                                   VARIANT_BOOL flag, VARIANT pointOne,
                                                   VARIANT pointTwo,
                                                   RotateTranslateConstraint** result) {
  return Forms::RotateTranslate(*this, nullptr, one, two, distance, flag, pointOne, pointTwo,
                                result);
}

// `clientId` is passed on as the client's own BSTR, neither copied nor tested for null or empty
// here.
HRESULT CKxAssemblyConstraints::AddCustom(IDispatch* one, IDispatch* two, BSTR clientId,
                                          CustomConstraint** result) {
  return Forms::Custom(*this, nullptr, one, two, clientId, result);
}

// Equals AddSymmetry2 with its flag set, so a change to that form changes this one too.
HRESULT CKxAssemblyConstraints::AddSymmetry(IDispatch* one, IDispatch* two, IDispatch* plane,
                                            LONG kindOne, LONG kindTwo,
                                            AssemblySymmetryConstraint** result) {
  return AddSymmetry2(one, two, plane, kindOne, kindTwo, VARIANT_TRUE, result);
}

// The two LONGs keep their places in the signature but are unnamed, so whatever kinds a caller
// gives make no difference to the result.
HRESULT CKxAssemblyConstraints::AddSymmetry2(IDispatch* one, IDispatch* two, IDispatch* plane, LONG,
                                             LONG, VARIANT_BOOL flag,
                                             AssemblySymmetryConstraint** result) {
  return Forms::Symmetry(*this, nullptr, one, two, plane, flag, result);
}

// As in AddSymmetry2, the two kinds are accepted without effect; `solutionType` is the LONG that
// counts. AddMate ends here too.
HRESULT CKxAssemblyConstraints::AddMate2(IDispatch* one, IDispatch* two, VARIANT offset, LONG, LONG,
                                         LONG solutionType, VARIANT pointOne, VARIANT pointTwo,
                                         MateConstraint** result) {
  return Forms::Mate(*this, nullptr, one, two, offset, solutionType, pointOne, pointTwo, result);
}

// `extraFlag` goes on by address, unlike the other VARIANTs, and that address is good only until
// this call returns.
HRESULT CKxAssemblyConstraints::AddInsert2(IDispatch* one, IDispatch* two, VARIANT_BOOL flag,
                                           VARIANT distance, VARIANT extraFlag, VARIANT pointOne,
                                           VARIANT pointTwo, InsertConstraint** result) {
  return Forms::Insert(*this, nullptr, one, two, flag, distance, &extraFlag, pointOne, pointTwo,
                       result);
}
