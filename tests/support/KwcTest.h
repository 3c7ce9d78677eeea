// Test entry point and warning guard shared by every test program.
//
// KWC_TEST_MAIN(TestClass) replaces QTEST_MAIN. Any Qt warning, critical or
// fatal message that a test does not declare with QTest::ignoreMessage fails
// the run:
//  - before the test functions start, the guard prints it with the prefix
//    "KWC-GUARD:" and the program exits non-zero;
//  - while they run, QtTest reports it as QWARN/QCRITICAL, which CTest treats
//    as a failure (see kwc_add_test).
// The only messages let through are the offscreen platform's own notices
// listed in KwcTest.cpp.
#pragma once

#include <QApplication>
#include <QtTest>

namespace KwcTest {

// Installs the start-up guard; called before QApplication exists.
void installStartupGuard();

// Runs the test object the way QTest::qExec does, with the platform filter
// placed in front of QtTest's own message handler.
int exec(QObject* testObject, int argc, char** argv);

// True when a message is one of the platform's own notices that tests may
// not be held responsible for.
bool isPlatformNotice(const QString& message);

} // namespace KwcTest

#define KWC_TEST_MAIN(TestObject)                                              \
    int main(int argc, char** argv)                                            \
    {                                                                          \
        KwcTest::installStartupGuard();                                        \
        QApplication app(argc, argv);                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                               \
        TestObject tc;                                                         \
        return KwcTest::exec(&tc, argc, argv);                                 \
    }

// For a test run at another screen pixel ratio (QT_SCALE_FACTOR in its
// environment): Qt 6 scales by that factor always, Qt 5 only when asked to.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#define KWC_TEST_ENABLE_HIGH_DPI() QApplication::setAttribute(Qt::AA_EnableHighDpiScaling)
#else
#define KWC_TEST_ENABLE_HIGH_DPI() ((void)0)
#endif

#define KWC_TEST_MAIN_HIGH_DPI(TestObject)                                     \
    int main(int argc, char** argv)                                            \
    {                                                                          \
        KwcTest::installStartupGuard();                                        \
        KWC_TEST_ENABLE_HIGH_DPI();                                            \
        QApplication app(argc, argv);                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                               \
        TestObject tc;                                                         \
        return KwcTest::exec(&tc, argc, argv);                                 \
    }
