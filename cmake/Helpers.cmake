# Small helpers shared by the folder build files.

# core_sources(<target> <folder>...): adds every .cpp of the folders to a
# core library. The core folders hold plain C++ only.
function(core_sources target)
  foreach(dir ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    target_sources(${target} PRIVATE ${srcs})
  endforeach()
endfunction()

# gtest_folder(<prefix> <folder> <libs>...): one test program per *_test.cpp
# file in the folder, named <prefix>_<file stem>s, registered with CTest.
# Files whose stem is in THREAD_TESTS are labelled "threads" and built by the
# thread_tests target (the ThreadSanitizer run builds and runs just those).
# One program per file keeps a half-written test from blocking the others.
function(gtest_folder prefix dir)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(stem ${src} NAME_WE)
    set(name ${prefix}_${stem}s)
    add_executable(${name} ${src})
    # GoogleTest programs hold no Qt objects of their own: no moc step.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${dir}/data")
    set(labels "")
    if(stem IN_LIST THREAD_TESTS)
      set(labels threads)
      add_dependencies(thread_tests ${name})
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}")
  endforeach()
endfunction()

# qttest_folder(<prefix> <folder> <libs>...): one Qt Test program per
# *_uitest.cpp file, run offscreen.
function(qttest_folder prefix dir)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_uitest.cpp)
  foreach(src ${tests})
    get_filename_component(stem ${src} NAME_WE)
    set(name ${prefix}_${stem}s)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${dir}/data")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    if(stem IN_LIST THREAD_TESTS)
      set_tests_properties(${name} PROPERTIES LABELS threads)
      add_dependencies(thread_tests ${name})
    endif()
  endforeach()
endfunction()

# assert_no_qt(<target>): the core libraries must stay free of Qt.
function(assert_no_qt target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib ${libs})
    if(lib MATCHES "Qt")
      message(FATAL_ERROR "${target} must not link Qt (found ${lib})")
    endif()
  endforeach()
endfunction()

# ensure_sources(<target>): a library needs at least one source to exist.
function(ensure_sources target)
  get_target_property(srcs ${target} SOURCES)
  if(NOT srcs)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
endfunction()

# add_folders(<folder>...): adds each folder that has a build file yet.
macro(add_folders)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

# folder_sources(<core> [<ui> QT <qt files>...]): every .cpp of the current
# folder goes to the core library, except the named Qt files, which go to the
# ui library. Mixed folders name their Qt files here and nowhere else.
function(folder_sources core)
  cmake_parse_arguments(ARG "" "UI" "QT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(name ${src} NAME)
    if(name IN_LIST ARG_QT)
      if(ARG_UI AND TARGET ${ARG_UI})
        target_sources(${ARG_UI} PRIVATE ${src})
      endif()
    else()
      target_sources(${core} PRIVATE ${src})
    endif()
  endforeach()
endfunction()
