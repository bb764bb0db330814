# Installs the desktop entry; run by `cmake --install` with desktop_entry (the entry) set. Outside /usr, in a prefix such as
# ~/.local, the entry names the program by its full path: the desktop hides an entry whose program
# is not on PATH, and ~/.local/bin often is not.
file(READ "${desktop_entry}" entry)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(program "${CMAKE_INSTALL_PREFIX}/bin/cobaltquill")
  if(program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a tab or a line break: ${program}")
  endif()
  if(NOT program MATCHES "^[A-Za-z0-9/._+,:=@-]+$")
    # The Exec key's quoting: \ " ` $ escaped inside double quotes, then the value's own escape
    # doubles every backslash; % is the field codes' escape.
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  string(REPLACE "\nExec=cobaltquill\n" "\nExec=${program}\n" entry "${entry}")
endif()
# Staged under its own name in a folder of this install's own, not in the build folder: a build
# installed with sudo, then by its user into ~/.local, would find root's file there.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE staging OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(name "${desktop_entry}" NAME)
file(WRITE "${staging}/${name}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${staging}/${name}")
file(REMOVE_RECURSE "${staging}")
