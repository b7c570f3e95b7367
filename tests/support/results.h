#pragma once

#include <gtest/gtest.h>

#include "platform/com.h"

// Compares two HRESULTs, and prints them in hexadecimal.
testing::AssertionResult AreSameResult(const char* firstText, const char* secondText, HRESULT first,
                                       HRESULT second);

#define EXPECT_HR(first, second) EXPECT_PRED_FORMAT2(AreSameResult, first, second)
#define ASSERT_HR(first, second) ASSERT_PRED_FORMAT2(AreSameResult, first, second)

// Exactly S_OK: S_FALSE does not pass.
#define EXPECT_OK(...) EXPECT_HR((__VA_ARGS__), S_OK)
#define ASSERT_OK(...) ASSERT_HR((__VA_ARGS__), S_OK)
