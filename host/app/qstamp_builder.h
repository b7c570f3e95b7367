#pragma once

#include <string>

#include "app/model_builder.h"
#include "platform/export.h"
#include "tablemodel/qstamp.h"

// Registers the stamp template that the file holds, made from the named source; the one already
// registered under that file name is answered as it is.
KX_HOST_API const KxqStampTemplate& KxSeedqStampTemplate(const std::wstring& fileName,
                                                         const std::wstring& sourceName,
                                                         bool definitionFlag = false,
                                                         const std::wstring& definitionText = {});

// Registers a template as it stands, for fixtures that give it inputs and a table; the one already
// registered under its file name is answered as it is.
KX_HOST_API const KxqStampTemplate& KxSeedqStampTemplate(const KxqStampTemplate& stamp);

// Places a stamp of the template registered under the file name in the part, in one step; throws
// for a file that no template is registered under.
KX_HOST_API RDxqStampFeature* KxSeedqStamp(const KxModelBuilder& part,
                                           const std::wstring& fileName);
