# Makes the package's Debian changelog from docs/CHANGELOG.md, so that the
# two never say different things: cmake -DENTRATA=CHANGELOG.md
# -DUSCITA=changelog.gz -DVERSIONE=1.0.N -DDATA="<RFC 2822 date>"
# -DCONTATTO=<maintainer> -DGZIP=<gzip> -P changelog.cmake
#
# The text before the first "## " heading is the file's preface and is left
# out. "## This version" becomes the entry of VERSIONE, dated DATA; its
# lines keep their words and their breaks, each indented two more columns,
# a "- " item turned into Debian's "* ". Earlier versions carry no date of
# their own in CHANGELOG.md, so a second heading stops the build rather than
# be dated wrongly.
cmake_policy(VERSION 3.25)
foreach(v ENTRATA USCITA VERSIONE DATA CONTATTO GZIP)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "changelog.cmake: ${v} is not given")
  endif()
endforeach()

file(READ "${ENTRATA}" testo)
string(REPLACE "\r\n" "\n" testo "${testo}")
# CMake lists split at ";" and pair up "[" and "]": the lines are split with
# those three characters stood in for, and they are put back as they were.
string(ASCII 1 pv)
string(ASCII 2 qa)
string(ASCII 3 qc)
string(REPLACE ";" "${pv}" testo "${testo}")
string(REPLACE "[" "${qa}" testo "${testo}")
string(REPLACE "]" "${qc}" testo "${testo}")
string(REPLACE "\n" ";" righe "${testo}")

set(voce "")
set(sezioni 0)
foreach(riga IN LISTS righe)
  if("${riga}" MATCHES "^## (.*)$")
    if(NOT CMAKE_MATCH_1 STREQUAL "This version" OR sezioni GREATER 0)
      message(FATAL_ERROR "${ENTRATA}: the heading \"${riga}\" cannot be turned into a dated Debian "
                          "changelog entry; only one section, \"## This version\", is known")
    endif()
    set(sezioni 1)
  elseif(sezioni GREATER 0)
    if("${riga}" MATCHES "^- (.*)$")
      string(APPEND voce "  * ${CMAKE_MATCH_1}\n")
    elseif("${riga}" MATCHES "^[ \t]*$")
      string(APPEND voce "\n")
    else()
      string(APPEND voce "  ${riga}\n")
    endif()
  endif()
endforeach()
if(sezioni EQUAL 0)
  message(FATAL_ERROR "${ENTRATA}: no \"## This version\" section")
endif()
string(REGEX REPLACE "^\n+" "" voce "${voce}")
string(REGEX REPLACE "\n+$" "\n" voce "${voce}")
string(REPLACE "${pv}" ";" voce "${voce}")
string(REPLACE "${qa}" "[" voce "${voce}")
string(REPLACE "${qc}" "]" voce "${voce}")

# The project has no address: the trailer's brackets stay empty.
get_filename_component(cartella "${USCITA}" DIRECTORY)
set(chiaro "${cartella}/changelog")
file(WRITE "${chiaro}" "velmorakov (${VERSIONE}) unstable; urgency=medium\n\n${voce}\n -- ${CONTATTO} <>  ${DATA}\n")
# gzip -9n: the package's changelog is compressed at the most, with no name
# or time in its header, so the same text gives the same bytes.
execute_process(COMMAND "${GZIP}" -9n -c INPUT_FILE "${chiaro}" OUTPUT_FILE "${USCITA}" RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "changelog.cmake: ${GZIP} failed: ${esito}")
endif()
