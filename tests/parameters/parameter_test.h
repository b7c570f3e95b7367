#pragma once

#include "idl/parameters/collections.h"
#include "idl/parameters/parameters.h"
#include "support/host_test.h"

// A new part, with its parameters as a script has them.
class ParameterTest : public PartTest {
 protected:
  static Late HubOf(const TestDocument& document) { return Late(document.Script())(L"Parameters"); }

  Late Add(const wchar_t* name, const wchar_t* expression, const wchar_t* units = L"mm") const {
    return users_(L"AddByExpression", name, expression, units);
  }

  // "Width Span " for a collection of those two.
  static std::wstring NamesIn(const Late& collection) {
    std::wstring names;
    for (LONG index = 1; index <= collection(L"Count").Integer(); ++index) {
      names += collection(L"Item", index)(L"Name").Text() + L' ';
    }
    return names;
  }

  static bool AreSame(const Late& first, const Late& second) {
    return IsSameObject(first.Object(), second.Object());
  }

  const Late hub_ = HubOf(part_);
  const Late users_ = hub_(L"UserParameters");
};
