# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders are layers, lowest first. A layer's sources include from the source root
# ("model/form.h"), but the root is never on their include path: each layer gets a view of the tree in
# the build folder that links in only itself and the layers below it, so a file that includes a higher
# layer does not compile.
set(QUENLOR_LAYERS model texts calculator designcheck designfile app automation ui main)

function(quenlor_layer_view layer out_dir)
  list(FIND QUENLOR_LAYERS ${layer} position)
  if(position EQUAL -1)
    message(FATAL_ERROR "${layer} is not a layer")
  endif()
  set(view ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  foreach(index RANGE ${position})
    list(GET QUENLOR_LAYERS ${index} visible)
    if(NOT EXISTS ${view}/${visible})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${visible} ${view}/${visible} SYMBOLIC)
    endif()
  endforeach()
  set(${out_dir} ${view} PARENT_SCOPE)
endfunction()

# A layer's library: quenlor_layer(model SOURCES ... [PUBLIC_LINKS ...] [PRIVATE_LINKS ...]).
function(quenlor_layer layer)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(quenlor_${layer} STATIC ${ARG_SOURCES})
  quenlor_layer_view(${layer} view)
  # Whoever links a layer sees it and what lies below it, never more.
  target_include_directories(quenlor_${layer} PUBLIC $<BUILD_INTERFACE:${view}>)
  target_link_libraries(quenlor_${layer} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()
