# Warnings apply to our own targets only, never to the packages' headers.
# TRELVANE_WERROR turns every warning into an error (CI builds so, to keep the build clean).
option(TRELVANE_WERROR "Treat compiler warnings as errors" OFF)
function(trelvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TRELVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library of every *.cpp in the calling folder (header-only while it has none).
function(trelvane_library name)
  file(GLOB SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(SOURCES)
    add_library(${name} STATIC ${SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    trelvane_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
