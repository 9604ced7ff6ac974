# Every target of ours builds with the same warnings; CI turns them into errors.
function(dd_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(DD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
