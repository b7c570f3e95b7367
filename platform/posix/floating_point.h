#pragma once

inline constexpr unsigned int _MCW_EM = 0x0008001F;
inline constexpr unsigned int _EM_INEXACT = 0x00000001;
inline constexpr unsigned int _EM_UNDERFLOW = 0x00000002;
inline constexpr unsigned int _EM_OVERFLOW = 0x00000004;
inline constexpr unsigned int _EM_ZERODIVIDE = 0x00000008;
inline constexpr unsigned int _EM_INVALID = 0x00000010;
inline constexpr unsigned int _EM_DENORMAL = 0x00080000;

inline constexpr unsigned int _MCW_RC = 0x00000300;
inline constexpr unsigned int _RC_NEAR = 0x00000000;
inline constexpr unsigned int _RC_DOWN = 0x00000100;
inline constexpr unsigned int _RC_UP = 0x00000200;
inline constexpr unsigned int _RC_CHOP = 0x00000300;

// Nothing here flushes denormals, so this field always reads as _DN_SAVE.
inline constexpr unsigned int _MCW_DN = 0x03000000;
inline constexpr unsigned int _DN_SAVE = 0x00000000;

/// Sets the bits of the floating-point control word that `mask` selects, and reports the word.
int _controlfp_s(unsigned int* current, unsigned int value, unsigned int mask);
