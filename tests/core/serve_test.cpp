#include <gmock/gmock.h>

#include "core/automation.h"
#include "idl/sketch/lines_serve.h"

namespace {

// Some members of a line, and some that only look like them.
class LineMembers : public KxObject {
 public:
  using KxObject::KxObject;

  HRESULT Delete() { return S_FALSE; }  // SketchEntity, which SketchLine extends, and no parameter.
  HRESULT get_Length(double* value) { return KxGetValue(2.5, value); }
  HRESULT put_LineWeight(LONG) { return S_OK; }  // The interface's takes a double.

 private:
  HRESULT get_LineScale(double*) { return S_OK; }
};

using Served = KxServe<SketchLine, LineMembers, KxAutomation<LineMembers, SketchLine>>;

template <class Member>
constexpr bool kIsServed =
    std::is_same_v<Member, HRESULT (Served::*)(double*)> ||
    std::is_same_v<Member, HRESULT (KxServeSketchLine_Delete<
                                    LineMembers, KxAutomation<LineMembers, SketchLine>>::*)()>;

TEST(ServeTest, ServesWhatTheClassHasUnderTheSameNameAndParameters) {
  static_assert(kIsServed<decltype(&Served::get_Length)>);
  static_assert(kIsServed<decltype(&Served::Delete)>);
  // Neither a member that takes other parameters, nor one out of reach, serves the interface.
  static_assert(
      std::is_same_v<decltype(&Served::put_LineWeight), HRESULT (Served::*)(KxUnserved<double>)>);
  static_assert(
      std::is_same_v<decltype(&Served::get_LineScale), HRESULT (Served::*)(KxUnserved<double*>)>);
  // What the class lacks is left to a class derived from this one.
  static_assert(std::is_abstract_v<Served>);
}

}  // namespace
