#pragma once
// Waits for a window's state in GoogleTest tests. Qt's QTRY_ macros report to Qt's own test logger,
// which a GoogleTest program does not run: their timeout would return quietly and the test pass.
// These spin the event loop until the condition holds and fail the test where it did not.

#include <gtest/gtest.h>

#include <QTest>

// The condition, spinning the event loop for at most `ms` milliseconds until it holds.
#define QUARNELLE_WAIT_FOR(condition, ms) QTest::qWaitFor([&]() -> bool { return (condition); }, ms)

// Fails the test, and goes on, when `condition` does not hold within `ms` milliseconds.
#define EXPECT_SOON(condition, ms) \
    EXPECT_TRUE(QUARNELLE_WAIT_FOR(condition, ms)) << "awaited for " << (ms) << " ms: " #condition

// Fails the test and leaves the function when `condition` does not hold within `ms` milliseconds.
#define ASSERT_SOON(condition, ms) \
    ASSERT_TRUE(QUARNELLE_WAIT_FOR(condition, ms)) << "awaited for " << (ms) << " ms: " #condition
