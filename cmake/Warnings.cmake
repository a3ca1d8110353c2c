# Our own targets are warning-free; call this on each of them.
function(lumivox_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
