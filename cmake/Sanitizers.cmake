# Sanitizers apply to everything we compile, so one flag set covers libraries, tests and tools alike.
if(DD_SANITIZE)
  add_compile_options(-fsanitize=${DD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DD_SANITIZE})
endif()
