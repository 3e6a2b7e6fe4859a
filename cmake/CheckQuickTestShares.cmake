# cmake -DRUNNER=<program> -DSHARES=<file> -P CheckQuickTestShares.cmake
# Fails unless every case the Qt Quick Test runner lists (-functions) is in
# exactly one of its CTest shares, and every name a share passes is a case.
# A case in no share would silently never run. SHARES holds one line per
# case: "<share> <Case::test_name>", written by zelmora_quick_test_shares.

cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${RUNNER} -functions RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${RUNNER} -functions ended with ${rc}:\n${err}")
endif()
# The runner prints its cases among the program's log lines.
string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_]+::[A-Za-z0-9_]+\\(\\)" listed "${out}\n${err}")
list(TRANSFORM listed REPLACE "^\n?(.*)\\(\\)$" "\\1")
list(SORT listed)
if(NOT listed)
  message(FATAL_ERROR "${RUNNER} -functions listed no cases:\n${out}${err}")
endif()

file(STRINGS ${SHARES} lines)
set(shared)
set(problems)
foreach(line ${lines})
  string(REGEX REPLACE "^[^ ]+ " "" name "${line}")
  if(name IN_LIST shared)
    list(APPEND problems "in two shares: ${name}")
  endif()
  list(APPEND shared ${name})
  if(NOT name IN_LIST listed)
    list(APPEND problems "no such case: ${line}")
  endif()
endforeach()
foreach(name ${listed})
  if(NOT name IN_LIST shared)
    list(APPEND problems "in no share: ${name}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH listed count)
message(STATUS "${count} cases, each in one share")
