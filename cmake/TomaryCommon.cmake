# The one place that sets the language standard, warnings and Qt strictness for every target.
add_library(tomary_options INTERFACE)
target_compile_features(tomary_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(tomary_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(tomary_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS
  TOMARY_VERSION_TEXT="4.3b"
  TOMARY_VERSION_DATE="24/10/2017")
if(TOMARY_SANITIZE)
  target_compile_options(tomary_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tomary_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz build: every target instrumented for coverage (the fuzz programs
# themselves link the engine with -fsanitize=fuzzer), with both sanitizers.
if(TOMARY_FUZZ)
  target_compile_options(tomary_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined -gline-tables-only)
  target_link_options(tomary_options INTERFACE -fsanitize=address,undefined)
endif()
