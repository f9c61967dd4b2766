# Date and number text against the C library and ICU.
if(TARGET qv_text)
  qv_bench(bench_format ${CMAKE_CURRENT_SOURCE_DIR}/bench_format.cpp qv_text PkgConfig::ICU
           $<TARGET_NAME_IF_EXISTS:qv_last_error_stub>)
endif()
