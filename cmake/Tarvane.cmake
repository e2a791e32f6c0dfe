# Small helpers shared by the layer folders.

# tarvane_layer(NAME <target> LINKS <targets...>)
# One static library from every .cpp/.h in the calling folder.
function(tarvane_layer)
  cmake_parse_arguments(ARG "" "NAME" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
  else()
    # A layer without sources yet still gives its dependants the include path.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# tarvane_test(NAME <exe> DIR <folder> LINKS <targets...> [WIDGETS])
# One test program from every .cpp in DIR, registered with CTest twice:
# as is, and under a comma-decimal locale to prove nothing reads the locale.
function(tarvane_test)
  cmake_parse_arguments(ARG "WIDGETS;NO_QT" "NAME;DIR" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
  if(NOT sources)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  if(ARG_NO_QT)
    # No Qt, so nothing to moc: a test that holds Qt's macros as text (a scanner's
    # cases) must not be taken for a class.
    set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${ARG_NAME} PRIVATE tarvane_test_main_plain)
  elseif(ARG_WIDGETS)
    target_link_libraries(${ARG_NAME} PRIVATE tarvane_test_main_widgets)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE tarvane_test_main_gui)
  endif()
  target_include_directories(${ARG_NAME} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${ARG_NAME} PRIVATE
    TARVANE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    TARVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TARVANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(env "QT_QPA_PLATFORM=offscreen" "TARVANE_LOCALE_DIR=${CMAKE_BINARY_DIR}/locale" "${TARVANE_SAMPLES_ENV}")
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${env};LC_ALL=C.UTF-8")
  add_test(NAME ${ARG_NAME}_de COMMAND ${ARG_NAME})
  set_tests_properties(${ARG_NAME}_de PROPERTIES ENVIRONMENT "${env};LC_ALL=de_DE.UTF-8")
endfunction()

# tarvane_sanitizer_defaults()
# Links the sanitizer run time's defaults (cmake/SanitizerDefaults.cpp) into every
# program the build defines; called once, after the last folder is added.
function(tarvane_sanitizer_defaults)
  add_library(tarvane_sanitizer_defaults OBJECT "${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp")
  set_target_properties(tarvane_sanitizer_defaults PROPERTIES AUTOMOC OFF)
  set(folders "${CMAKE_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE tarvane_sanitizer_defaults)
      endif()
    endforeach()
  endwhile()
endfunction()

# tarvane_target_usable(<imported target> <result variable>)
# Sets the variable to TRUE when the target exists and can be used: every include
# folder it and the targets it links name exists, and every target it links does.
# Qt defines its private targets whether or not their headers are installed
# (Debian keeps them in a package of their own), and CMake refuses a target that
# names a missing include folder for the whole build.
function(tarvane_target_usable target result)
  set(pending "${target}")
  set(seen "")
  set(usable TRUE)
  while(pending)
    list(POP_FRONT pending name)
    if(name IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${name}")
    if(NOT TARGET "${name}")
      set(usable FALSE)
      break()
    endif()
    get_target_property(folders "${name}" INTERFACE_INCLUDE_DIRECTORIES)
    foreach(folder IN LISTS folders)
      if(folder AND NOT folder MATCHES "\\$<" AND NOT EXISTS "${folder}")
        set(usable FALSE)
      endif()
    endforeach()
    get_target_property(links "${name}" INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link MATCHES "::" AND NOT link MATCHES "\\$<")
        list(APPEND pending "${link}")
      endif()
    endforeach()
  endwhile()
  set(${result} ${usable} PARENT_SCOPE)
endfunction()
