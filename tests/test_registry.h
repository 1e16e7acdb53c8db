#pragma once
// Test cases are linked into a few bundle executables, one per test folder;
// "bundle <case> [Qt Test options]" runs one case. Force-included after
// <QtTest> through the tests' shared precompiled header, so a case's
// QTEST_MAIN / QTEST_GUILESS_MAIN / QTEST_APPLESS_MAIN registers a function
// of the bundle instead of defining main(). A case with its own main() is
// built as an executable of its own (see wc_add_test).
//
// Several cases may share one translation unit (batched test sources), so
// the names these macros define carry a number unique in the unit.

#include <QtTest>

namespace wc_test {

using MainFn = int (*)(int, char**);

// Registers a case under its source file's base name (tst_foo.cpp: "tst_foo").
struct Registrar {
    Registrar(const char* pszSourceFile, MainFn fn);
};

} // namespace wc_test

// Defines the case's main function wcTestCaseMain<id> with the body given
// and registers it; <id> comes from __COUNTER__ through one more expansion.
#define WC_TEST_CASE_(id, ...) WC_TEST_CASE_ID_(id, __VA_ARGS__)
#define WC_TEST_CASE_ID_(id, ...)                                                         \
    namespace {                                                                           \
    int wcTestCaseMain##id(int argc, char* argv[]) { __VA_ARGS__ }                        \
    const wc_test::Registrar wcTestCaseRegistrar##id(__FILE__, &wcTestCaseMain##id);      \
    }

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) WC_TEST_CASE_(__COUNTER__, QTEST_MAIN_IMPL(TestObject))

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                    \
    WC_TEST_CASE_(__COUNTER__, TESTLIB_SELFCOVERAGE_START(#TestObject)                    \
                  QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();      \
                  QCoreApplication app(argc, argv);                                       \
                  app.setAttribute(Qt::AA_Use96Dpi, true);                                \
                  TestObject tc;                                                          \
                  QTEST_SET_MAIN_SOURCE_PATH                                              \
                  return QTest::qExec(&tc, argc, argv);)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                    \
    WC_TEST_CASE_(__COUNTER__, TESTLIB_SELFCOVERAGE_START(TestObject)                     \
                  TestObject tc;                                                          \
                  QTEST_SET_MAIN_SOURCE_PATH                                              \
                  return QTest::qExec(&tc, argc, argv);)
