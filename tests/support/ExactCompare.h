#pragma once

#include <QTest>
#include <cstdio>
#include <string>

// QCOMPARE on doubles forgives small differences; the map frame and the texts built on it depend
// on the exact double, so these tests compare bit for bit and print all 17 digits on failure.
inline std::string AllDigits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

#define COMPARE_EXACT(actual, expected)                                                        \
  do {                                                                                         \
    const double actualValue = (actual);                                                       \
    const double expectedValue = (expected);                                                   \
    QVERIFY2(                                                                                  \
        actualValue == expectedValue,                                                          \
        ("got " + AllDigits(actualValue) + ", expected " + AllDigits(expectedValue)).c_str()); \
  } while (false)
