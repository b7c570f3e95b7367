#include "sweep/refusal_reasons.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/own_com.h"
#include "platform/text.h"

namespace {

// The members that still refuse an argument without a reason, as "Interface.Member" under the
// interface that declares each.
const std::vector<std::wstring_view> kUnexplained = {
#include "sweep/unexplained_refusals.inc"
};

const char* ListToWrite() {
  return std::getenv("SWEEP_UNEXPLAINED_LIST");
}

std::set<std::string>& RefusingBare() {
  static std::set<std::string> members;
  return members;
}

// The list, read once: a sweep judges many refusals.
const std::set<std::string>& Listed() {
  static const std::set<std::string> listed = [] {
    std::set<std::string> members;
    for (const std::wstring_view member : kUnexplained)
      members.insert(ToUtf8(std::wstring(member)));
    return members;
  }();
  return listed;
}

bool EndsWith(std::wstring_view text, std::wstring_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool IsBareRefusal(std::wstring_view description) {
  return description.empty() || EndsWith(description, L" failed") ||
         EndsWith(description, L" failed: an argument is not valid");
}

void CheckRefusalReason(const Trial& trial, HRESULT result, std::wstring_view description) {
  if ((result != E_INVALIDARG && result != E_POINTER) || !IsBareRefusal(description))
    return;
  // A member refuses many times: it is named and looked up once.
  static std::map<const KxMemberDescription*, bool> isListed;
  auto [judged, isNew] = isListed.try_emplace(trial.target.member, false);
  if (isNew) {
    const std::string member =
        ToUtf8(trial.target.declarer->name) + "." + ToUtf8(trial.target.member->name);
    RefusingBare().insert(member);
    judged->second = Listed().contains(member);
  }
  if (!ListToWrite() && !judged->second)
    trial.Report("it refuses without saying why (\"" + ToUtf8(std::wstring(description)) +
                 "\"): give the refusal its reason (KxRefuseArgument)");
}

const std::set<std::string>& MembersRefusingBare() {
  return RefusingBare();
}

std::vector<std::string> JudgeUnexplainedList(const std::set<std::string>& refusingBare) {
  if (const char* path = ListToWrite()) {
    std::ofstream out(path);
    out << "// Written by the sweep (SWEEP_UNEXPLAINED_LIST): the members that refuse an argument "
           "without\n// saying why.\n";
    for (const std::string& member : refusingBare)
      out << "L\"" << member << "\",\n";
    return out ? std::vector<std::string>() : std::vector<std::string>{"cannot write the list"};
  }
  std::vector<std::string> failures;
  // The list is written from the sweep over our own COM layer. Under the system's, the guesses
  // that the sweep makes meet some members' refusals otherwise, so there only an unlisted member
  // that refuses without a reason fails.
  if (!kKxOwnCom)
    return failures;
  for (const std::string& member : Listed()) {
    if (!refusingBare.contains(member))
      failures.push_back(member +
                         ": listed as refusing without a reason, but no scene saw it refuse so. "
                         "Take it off tests/sweep/unexplained_refusals.inc");
  }
  return failures;
}
