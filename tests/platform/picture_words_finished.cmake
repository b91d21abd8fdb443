# Every word the pictures draw is translated in every language: copies of the
# .ts files brought up to date with the sources leave lrelease nothing
# unfinished, so a text added to the drawings without its translations fails.
#   cmake -DPROJECT_IN=... -DLUPDATE=... -DLRELEASE=... -DWORK=... -DTS_FILES=a;b -P picture_words_finished.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATE_PROJECT} COMMAND_ERROR_IS_FATAL ANY)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} -silent -project ${WORK}/project.json -locations none -ts ${WORK}/${name}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${LRELEASE} ${WORK}/${name} -qm ${WORK}/${name}.qm OUTPUT_VARIABLE counted
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT counted MATCHES "finished and 0 unfinished")
    message(FATAL_ERROR "${name}: ${counted}")
  endif()
  message(STATUS "${name}: ${counted}")
endforeach()
