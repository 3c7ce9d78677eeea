# kwc_add_test(<name> SOURCES <files>... [LIBRARIES <targets>...])
#
# One QtTest program registered with CTest. It links the test-support library
# (which fails the run on any unexpected Qt warning), runs on the offscreen
# platform in a fixed time zone that has daylight-saving changes, and gets a
# private runtime folder so that Qt has nothing to warn about at start-up.

set(KWC_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${KWC_TEST_RUNTIME_DIR}")
execute_process(COMMAND chmod 700 "${KWC_TEST_RUNTIME_DIR}")

set(KWC_LSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")

function(kwc_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kwc_test_support KWC::kwc ${KWC_QT}::Test ${ARG_LIBRARIES})
  kwc_use_build_settings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Berlin;LC_ALL=C.UTF-8;XDG_RUNTIME_DIR=${KWC_TEST_RUNTIME_DIR};ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_leaks=1;LSAN_OPTIONS=suppressions=${KWC_LSAN_SUPPRESSIONS};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    # QtTest prints every message a test did not declare with
    # QTest::ignoreMessage; any such warning fails the test.
    FAIL_REGULAR_EXPRESSION "(QWARN|QCRITICAL|QFATAL|QSYSTEM) +:|KWC-GUARD:|ERROR: (Address|Leak)Sanitizer|runtime error:"
    TIMEOUT 300)
endfunction()
