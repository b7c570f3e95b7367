/*
 * Runs JudgeReach on a small made-up library of five interfaces and compares the names at the head
 * of its messages with those that each case expects. The order matters too: unmet interfaces come
 * first as declared, then exemptions as listed.
 */
#include <gtest/gtest.h>

#include "sweep/reach.h"

namespace {

KxInterfaceDescription Declared(const wchar_t* name, bool isDual, bool isDispinterface = false) {
  return {name, L"", {}, isDual, isDispinterface, nullptr, {}};
}

// Plug and Signal are not dual, so nothing has to meet them: AllMet leaves both out and expects no
// failure.
const KxInterfaceDescription kDeclared[] = {
    Declared(L"Gauge", true), Declared(L"GaugeProxy", true),    Declared(L"Socket", true),
    Declared(L"Plug", false), Declared(L"Signal", false, true),
};

struct ReachCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::set<std::string> met;
  std::vector<UnansweredInterface> unanswered;
  std::vector<std::string> failing;  // the interfaces that the failures name, in order
};

class ReachTest : public testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, NamesWhatIsWrong) {
  const ReachCase& row = GetParam();
  const std::vector<std::string> failures = JudgeReach(kDeclared, row.met, row.unanswered);
  std::vector<std::string> failing;
  // Relies on each message starting with the name and a colon: "Gear: exempt, but..." gives
  // "Gear".
  for (const std::string& failure : failures)
    failing.push_back(failure.substr(0, failure.find(':')));
  EXPECT_EQ(failing, row.failing) << testing::PrintToString(failures);
}

const UnansweredInterface kProxyRefused = {L"GaugeProxy", "gauges refuse their proxy"};
// Plug is not dual, yet its exemption is valid because it is declared.
const UnansweredInterface kPlugRefused = {L"Plug", "sockets refuse it"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ReachTest,
    testing::Values(ReachCase{"AllMet", {"Gauge", "GaugeProxy", "Socket"}, {}, {}},
                    ReachCase{"OneUnmet", {"Gauge", "Socket"}, {}, {"GaugeProxy"}},
                    ReachCase{"Unanswered", {"Gauge", "Socket"}, {kProxyRefused, kPlugRefused}, {}},
                    ReachCase{"UnansweredButMet",
                              {"Gauge", "GaugeProxy", "Socket", "Plug"},
                              {kProxyRefused, kPlugRefused},
                              {"GaugeProxy", "Plug"}},
                    ReachCase{"UnansweredUndeclared",
                              {"Gauge", "GaugeProxy", "Socket"},
                              {{L"Gear", "no class has it"}},
                              {"Gear"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
