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

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) WC_TEST_MAIN_(TestObject, __COUNTER__)
#define WC_TEST_MAIN_(TestObject, id) WC_TEST_MAIN_ID_(TestObject, id)
#define WC_TEST_MAIN_ID_(TestObject, id)                                                  \
    namespace {                                                                           \
    int wcTestCaseMain##id(int argc, char* argv[]) { QTEST_MAIN_IMPL(TestObject) }        \
    const wc_test::Registrar wcTestCaseRegistrar##id(__FILE__, &wcTestCaseMain##id);      \
    }

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject) WC_TEST_GUILESS_MAIN_(TestObject, __COUNTER__)
#define WC_TEST_GUILESS_MAIN_(TestObject, id) WC_TEST_GUILESS_MAIN_ID_(TestObject, id)
#define WC_TEST_GUILESS_MAIN_ID_(TestObject, id)                                          \
    namespace {                                                                           \
    int wcTestCaseMain##id(int argc, char* argv[])                                        \
    {                                                                                     \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                           \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                \
        QCoreApplication app(argc, argv);                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                          \
        TestObject tc;                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                        \
        return QTest::qExec(&tc, argc, argv);                                             \
    }                                                                                     \
    const wc_test::Registrar wcTestCaseRegistrar##id(__FILE__, &wcTestCaseMain##id);      \
    }

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject) WC_TEST_APPLESS_MAIN_(TestObject, __COUNTER__)
#define WC_TEST_APPLESS_MAIN_(TestObject, id) WC_TEST_APPLESS_MAIN_ID_(TestObject, id)
#define WC_TEST_APPLESS_MAIN_ID_(TestObject, id)                                          \
    namespace {                                                                           \
    int wcTestCaseMain##id(int argc, char* argv[])                                        \
    {                                                                                     \
        TESTLIB_SELFCOVERAGE_START(TestObject)                                            \
        TestObject tc;                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                        \
        return QTest::qExec(&tc, argc, argv);                                             \
    }                                                                                     \
    const wc_test::Registrar wcTestCaseRegistrar##id(__FILE__, &wcTestCaseMain##id);      \
    }
