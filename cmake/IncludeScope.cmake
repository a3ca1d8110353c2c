# Each library sees only the folders of the libraries it links: `#include "sim/…"` builds in a target only when
# it links lumivox_sim (directly or through a library that does), so an undeclared dependency fails to build.
# A scope is a folder in the build tree holding one link to the source folder of that name.
function(lumivox_scope_dir folder out)
  set(root ${CMAKE_BINARY_DIR}/include_scopes/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The library `target` publishes the include scope of `folder`.
function(lumivox_include_scope target folder)
  lumivox_scope_dir(${folder} root)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
