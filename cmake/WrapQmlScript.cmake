# Wraps a vendored browser script as a shared QML JavaScript library: the
# script stays as its package ships it, the wrapper only puts the
# `.pragma library` line before it and the given statements around it, each
# ended by a semicolon (a script that starts with a parenthesis would
# otherwise call the head).
#   cmake -DIN=<script> -DOUT=<file> -DHEAD=<lines> -DTAIL=<lines> -P WrapQmlScript.cmake
file(READ "${IN}" body)
string(REPLACE "\\n" "\n" head "${HEAD}")
string(REPLACE "\\n" "\n" tail "${TAIL}")
file(WRITE "${OUT}.tmp" ".pragma library\n${head};\n${body}\n;${tail};\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
