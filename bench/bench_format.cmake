# Date and number text against the C library and ICU.
if(TARGET qv_text)
  qv_bench(bench_format ${CMAKE_CURRENT_SOURCE_DIR}/bench_format.cpp qv_text PkgConfig::ICU)
  # The date item's own GetText once the system library is there.
  if(TARGET quorvex_sys)
    target_link_libraries(bench_format PRIVATE quorvex_sys)
    target_compile_definitions(bench_format PRIVATE QV_BENCH_DATE_ITEM)
  endif()
endif()
