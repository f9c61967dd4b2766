# Opening a form read from a file (the system library with the headless host).
if(TARGET quorvex_sys AND TARGET plat_host)
  qv_bench(bench_forms ${CMAKE_CURRENT_SOURCE_DIR}/bench_forms.cpp quorvex_sys plat_host)
endif()
