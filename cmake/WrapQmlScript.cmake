# Wraps a vendored browser script as a shared QML JavaScript library: the
# script stays as its package ships it, the wrapper only puts the
# `.pragma library` line before it and the given statements around it, each
# ended by a semicolon (a script that starts with a parenthesis would
# otherwise call the head).
# FROM and TO, when given, replace one text of the script by another (a call
# the QML compiler would warn about, written so that it does not).
#   cmake -DIN=<script> -DOUT=<file> -DHEAD=<lines> -DTAIL=<lines> [-DFROM=<text> -DTO=<text>] -P WrapQmlScript.cmake
file(READ "${IN}" body)
if(FROM)
  string(FIND "${body}" "${FROM}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${IN} no longer holds \"${FROM}\"")
  endif()
  string(REPLACE "${FROM}" "${TO}" body "${body}")
endif()
string(REPLACE "\\n" "\n" head "${HEAD}")
string(REPLACE "\\n" "\n" tail "${TAIL}")
file(WRITE "${OUT}.tmp" ".pragma library\n${head};\n${body}\n;${tail};\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
