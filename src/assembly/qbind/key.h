#pragma once

#include <cstdint>

#include "apikit/keys.h"
#include "platform/com.h"

// The key of a connection half seen directly: its form, an unread byte, the version, four unread
// bytes and the half's id, which stays with it through undo.
struct KxqBindKey {
  static constexpr std::uint16_t kVersion = 1;

  KxRSe::KeyForm form = KxRSe::KeyForm::kqBindDefinition;
  std::uint8_t unreadByte = 0;
  std::uint16_t version = kVersion;
  std::uint32_t unreadWord = 0;
  GUID definition{};
};

static_assert(sizeof(KxqBindKey) == 24);
