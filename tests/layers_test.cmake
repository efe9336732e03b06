# Proves the layers hold: in each layer's include context, a header of every layer it does not
# sit above fails to preprocess, and every header of its own does, so that a header no source of
# its layer includes cannot reach up either, and the failures are the missing folders and not a
# broken compiler. Run as
#   cmake -DCXX=<compiler> -DLAYERS_FILE=<build>/src/layers/layers.cmake -DSOURCE_DIR=<src>
#         -DWORK_DIR=<folder> -P layers_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${LAYERS_FILE})
get_filename_component(layers_dir ${LAYERS_FILE} DIRECTORY)
file(MAKE_DIRECTORY ${WORK_DIR})

# A layer's headers, by name.
function(headers_of layer out)
  file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h)
  list(SORT headers)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Preprocesses a file that includes the headers, as a source of the layer would.
function(preprocess layer headers result error)
  list(GET headers 0 first)
  string(MAKE_C_IDENTIFIER ${layer}_${first} name)
  set(text "")
  foreach(header IN LISTS headers)
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  file(WRITE ${WORK_DIR}/${name}.cpp "${text}")
  execute_process(COMMAND ${CXX} -std=c++20 -E -o /dev/null -I${layers_dir}/${layer}
                          ${WORK_DIR}/${name}.cpp
                  RESULT_VARIABLE code ERROR_VARIABLE message OUTPUT_QUIET)
  set(${result} ${code} PARENT_SCOPE)
  set(${error} "${message}" PARENT_SCOPE)
endfunction()

set(failures 0)
set(checked 0)
# The core's headers need nothing but the standard library; the window layer's need Qt.
set(core_layers ${MIRVALEN_LAYERS})
list(REMOVE_ITEM core_layers printing ui)
foreach(layer IN LISTS MIRVALEN_LAYERS)
  if(layer IN_LIST core_layers)
    headers_of(${layer} own)
    preprocess(${layer} "${own}" code error)
    if(NOT code EQUAL 0)
      message(SEND_ERROR "${layer}'s own headers do not build in its place:\n${error}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  foreach(other IN LISTS MIRVALEN_LAYERS)
    if(other IN_LIST MIRVALEN_SEES_${layer})
      continue()
    endif()
    headers_of(${other} headers)
    list(GET headers 0 header)
    preprocess(${layer} ${header} code error)
    math(EXPR checked "${checked} + 1")
    if(code EQUAL 0 OR NOT error MATCHES "${header}")
      message(SEND_ERROR "${header} builds in the place of ${layer}, which is not above it")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the layers' checks failed")
endif()
message(STATUS "${checked} includes across or up the layers fail to build, as they must")
