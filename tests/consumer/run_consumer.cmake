# Installs the built library into a fresh prefix, then builds and runs small
# outside programs against that prefix only: once through the CMake package,
# once by hand with the flags pkg-config gives. Nothing is on the loader path:
# the programs find the libraries through run paths alone.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
unset(ENV{LD_LIBRARY_PATH})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

# Runs a command and checks that its output matches a pattern.
function(expect_output pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "failed (${rc}, output '${out}'): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${ZIVURUV_BINARY_DIR} --prefix ${prefix})

# CMake.
run(${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
run(${WORK_DIR}/build/consumer_io)

# pkg-config, with the linker dropping every library not needed directly.
find_program(PKG_CONFIG pkg-config)
if(NOT PKG_CONFIG)
  message(FATAL_ERROR "pkg-config not found")
endif()
file(GLOB_RECURSE pc_files ${prefix}/*/ziVuruv.pc)
list(LENGTH pc_files n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one installed ziVuruv.pc, found: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
foreach(pair "ziVuruv:main.cpp:consumer_pc" "ziVuruv-io:io.cpp:consumer_io_pc")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 package)
  list(GET pair 1 source)
  list(GET pair 2 program)
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${package}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  execute_process(COMMAND ${PKG_CONFIG} --variable=libdir ${package}
    OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know ${package}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run(${CXX_COMPILER} -std=c++20 ${CONSUMER_SOURCE_DIR}/${source} -o ${WORK_DIR}/${program}
      -Wl,--as-needed ${flags} -Wl,-rpath,${libdir})
  run(${WORK_DIR}/${program})
endforeach()

# The installed program finds its libraries from its own folder.
if(WITH_PROGRAM)
  expect_output("^0.5\n$" ${prefix}/bin/zivuruv area -a "POLYGON ((0 0, 1 0, 0 1, 0 0))")
endif()
