# qv_module(NAME DIR DEPS...) builds the .cpp files of DIR into a static library. Its headers are seen
# as "FOLDER/Header.h" by the library itself and by what links it, and by nothing else: each module has
# an include folder of its own (BUILD/include/FOLDER/FOLDER links to DIR), so a header of a layer that
# is not linked below does not build.
function(qv_module name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX ".*/main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  get_filename_component(folder ${dir} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
