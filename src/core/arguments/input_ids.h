#pragma once

#include "platform/interface_id.h"

// Interfaces by which the readers tell inputs apart. By id alone, since the core includes no area.
inline constexpr IID kWorkPlaneId = KxGuid("46785C3D-7F4A-11D4-8DDB-0010B541CAA8");
inline constexpr IID kWorkAxisId = KxGuid("28DD48B7-8D70-11D4-8DDE-0010B541CAA8");
inline constexpr IID kWorkPointId = KxGuid("28DD48C9-8D70-11D4-8DDE-0010B541CAA8");
inline constexpr IID kSketchPointId = KxGuid("8006A022-ECC4-11D4-8DE9-0010B541CAA8");
inline constexpr IID kSketchPointProxyId = KxGuid("C7A68CBF-14FA-11D6-8E01-0010B541CAA8");
inline constexpr IID kSketchPoint3DId = KxGuid("2307500B-D075-4F5D-815D-7A1B8E90B20C");
inline constexpr IID kSketchLineId = KxGuid("8006A016-ECC4-11D4-8DE9-0010B541CAA8");
inline constexpr IID kSketchLine3DId = KxGuid("87056D9A-B0B2-4BD0-A6EC-51E9D893A502");
inline constexpr IID kPlanarSketchId = KxGuid("2C16787F-83FF-11D4-8DDB-0010B541CAA8");
inline constexpr IID kSketchEntityId = KxGuid("B546124D-09AA-11D5-8DEC-0010B541CAA8");
inline constexpr IID kSketchEntity3DId = KxGuid("FD1878BB-56AD-44CD-9186-11BC84E584A4");
inline constexpr IID kProfileId = KxGuid("8006A03A-ECC4-11D4-8DE9-0010B541CAA8");
inline constexpr IID kProfile3DId = KxGuid("2A8678EA-A024-469A-80DC-D1EAD67847A3");
inline constexpr IID kPathId = KxGuid("86338055-4538-47A0-BD9B-06A8C4BD8D93");
inline constexpr IID kPartFeatureId = KxGuid("DA33F1A4-7C3F-11D3-B794-0060B0F159EF");
inline constexpr IID kBendId = KxGuid("AE99EE3F-A9E9-498C-AE33-C919105745F4");
inline constexpr IID kHoleFeatureId = KxGuid("ABA7FFC5-E604-498E-B1B1-B829D4E059EC");
inline constexpr IID kThreadFeatureId = KxGuid("F8957621-7E89-4CB8-AFCA-CE11A556E7A2");
inline constexpr IID kReferenceFeatureId = KxGuid("298849A9-ECAB-4234-9675-6FAA66A95E4D");
inline constexpr IID kSketchBlockId = KxGuid("08A3AC40-A684-4F8B-8033-7D0FE23AFBE3");
inline constexpr IID kSketchImageId = KxGuid("C00FE3F4-2D75-4409-93FB-9B72913C073C");
inline constexpr IID kTextBoxId = KxGuid("A907AE99-A78F-11D5-8DF8-0010B541CAA8");
inline constexpr IID kTextBoxesId = KxGuid("A907AE97-A78F-11D5-8DF8-0010B541CAA8");
