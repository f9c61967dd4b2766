# Item list benchmarks on a form dialog (the system library with the headless host).
if(TARGET quorvex_sys AND TARGET plat_host)
  qv_bench(bench_items ${CMAKE_CURRENT_SOURCE_DIR}/bench_items.cpp quorvex_sys plat_host)
endif()
