# The text catalogue: generated C++ from catalogue.tsv at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(L10N_OUT ${CMAKE_CURRENT_BINARY_DIR}/l10n)
file(MAKE_DIRECTORY ${L10N_OUT})
add_custom_command(
  OUTPUT ${L10N_OUT}/app_localizations.h ${L10N_OUT}/app_localizations.cpp ${L10N_OUT}/app_localizations_calls.inc
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/l10n/gen_l10n.py
          ${CMAKE_CURRENT_SOURCE_DIR}/l10n/catalogue.tsv
          ${L10N_OUT}/app_localizations.h ${L10N_OUT}/app_localizations.cpp ${L10N_OUT}/app_localizations_calls.inc
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/l10n/gen_l10n.py ${CMAKE_CURRENT_SOURCE_DIR}/l10n/catalogue.tsv
  COMMENT "Generating the text catalogue"
  VERBATIM)
# The .inc serves the tests only (it calls every parameterised member); listing it here
# makes it exist before anything that includes it is compiled.
set(APP_GENERATED_CORE_SOURCES ${L10N_OUT}/app_localizations.h ${L10N_OUT}/app_localizations.cpp
    ${L10N_OUT}/app_localizations_calls.inc)
