#pragma once

// Whether COM is our own layer rather than the system's.
#ifdef _WIN32
inline constexpr bool kKxOwnCom = false;
#else
inline constexpr bool kKxOwnCom = true;
#endif
