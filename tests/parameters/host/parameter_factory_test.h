/*
 * Serves the host tests of parameters with a part and helpers around it. Parameters are added
 * through the host's factory but looked up in the part's own data. The static helpers take any
 * document, for tests that need a second one beside part_.
 */
#pragma once

#include "apikit/parameter_factory.h"
#include "paramcore/parameters/param_util.h"
#include "support/host_test.h"

// A part, and short ways to its parameters through the host's own service.
class ParameterFactoryTest : public PartTest {
 protected:
  static IKxParameterFactory& FactoryOf(const TestDocument& document) {
    return document.Service(&_IKxTarvelonDocumentSupport::GetParameterFactory);
  }

  static RDxReal& AddTo(const TestDocument& document, const std::wstring& name,
                        const std::wstring& expression, const std::wstring& unit = L"mm") {
    RDxScalar* added = nullptr;
    TestDocument::Check(FactoryOf(document).AddNumericParameter(RDxParameterRole::kUser, name,
                                                                expression, unit, added));
    // The cast is not checked: it relies on AddNumericParameter giving an RDxReal.
    return static_cast<RDxReal&>(*added);
  }

  RDxReal& Add(const std::wstring& name, const std::wstring& expression,
               const std::wstring& unit = L"mm") const {
    return AddTo(part_, name, expression, unit);
  }

  // Gives null for a name that no parameter has, which tests use to see that one is gone.
  RDxReal* Find(const std::wstring& name) const {
    return KxMetaCast<RDxReal>(RDxParamUtil::FindParameter(part_.Fragment(), name));
  }

  static std::wstring TextOf(const RDxReal& parameter) {
    RDxUnitContext context;
    context.DisplaySettings().reuseInitialPrecision = true;
    return parameter.GetExpression().Text(context);
  }

  // The base class has made part_ before this initializer runs, and the reference depends on that.
  IKxParameterFactory& factory_ = FactoryOf(part_);
};
