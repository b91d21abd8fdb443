# The pictures compiled into the program and their loader.
add_executable(tst_jpegresource ${CMAKE_CURRENT_LIST_DIR}/tst_jpegresource.cpp)
target_link_libraries(tst_jpegresource PRIVATE bq_testsupport bq_platform_ui Qt6::Test)
target_compile_definitions(tst_jpegresource PRIVATE BQ_MANIFEST="${PROJECT_SOURCE_DIR}/resources/pictures.manifest"
                                                    BQ_ART_DIR="${BQ_ART_DIR}")
add_test(NAME tst_jpegresource COMMAND tst_jpegresource)
set_tests_properties(tst_jpegresource PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The pictures' words are translated in full in every language.
set(picture_words_ts)
foreach(language IN LISTS BQ_PICTURE_LANGUAGES)
  list(APPEND picture_words_ts ${PROJECT_SOURCE_DIR}/translations/pictures_${language}.ts)
endforeach()
add_test(NAME picture_words_translated
         COMMAND ${CMAKE_COMMAND} -DPROJECT_IN=${PROJECT_BINARY_DIR}/tools/artgen/.lupdate/artgen_project.cmake
                 -DGENERATE_PROJECT=${_Qt6_LINGUIST_TOOLS_DIR}/GenerateLUpdateProject.cmake
                 -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLRELEASE=$<TARGET_FILE:Qt6::lrelease>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/picture_words_translated "-DTS_FILES=${picture_words_ts}"
                 -P ${CMAKE_CURRENT_LIST_DIR}/picture_words_finished.cmake)
