# The demo form on the headless screen, run inside the application (its object comes with DemoApp.cpp,
# which the executable, not the system library, holds). ./bench.sh runs it at 96 and at 192 DPI.
if(TARGET quorvex_sys AND TARGET plat_host AND EXISTS ${QV_ROOT}/app/DemoApp.cpp)
  qv_bench(bench_form ${CMAKE_CURRENT_SOURCE_DIR}/bench_form.cpp quorvex_sys plat_host)
  target_sources(bench_form PRIVATE ${QV_ROOT}/app/DemoApp.cpp)
endif()
