# Builds every source file under FOLDERS, other than a main.cpp, as the floor `name`. Floors are object libraries so
# that the linker keeps recipes and commands, which nothing refers to but their own registration.
function(vandrel_floor name)
  cmake_parse_arguments(ARG "" "ON" "FOLDERS" ${ARGN})

  # The include path holds links to this floor's folders only, so an include that points up does not compile.
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARG_FOLDERS})
    cmake_path(GET folder FILENAME leaf)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC common_libraries ${ARG_ON})

  if(ARG_ON)
    get_target_property(below ${ARG_ON} FLOORS)
  endif()
  list(APPEND below ${name})
  set_target_properties(${name} PROPERTIES FLOORS "${below}")
endfunction()

# Builds a program from SOURCES, the floor ON and all floors below it.
function(vandrel_program name)
  cmake_parse_arguments(ARG "" "ON" "SOURCES" ${ARGN})
  get_target_property(floors ${ARG_ON} FLOORS)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${floors})
endfunction()
