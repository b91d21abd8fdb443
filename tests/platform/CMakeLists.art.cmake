# The pictures compiled into the program and their loader.
add_executable(tst_jpegresource ${CMAKE_CURRENT_LIST_DIR}/tst_jpegresource.cpp)
target_link_libraries(tst_jpegresource PRIVATE bq_testsupport bq_platform_ui Qt6::Test)
add_test(NAME tst_jpegresource COMMAND tst_jpegresource)
set_tests_properties(tst_jpegresource PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
