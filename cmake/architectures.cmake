# The Linux architectures of packaging/architectures.txt, which says what each of their names
# is for. Sets QUILLOMAT_ARCHITECTURES to their Debian names, the build machine's first.
# quillomat_architecture(COLUMN NAME PREFIX) finds the line whose name in COLUMN (debian,
# target, qemu or processor) is NAME and sets PREFIX_DEBIAN, PREFIX_TARGET, PREFIX_QEMU and
# PREFIX_PROCESSOR to its names, or all four to empty when no line has it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../packaging/architectures.txt quillomatArchitectureLines
     REGEX "^[^#]")
set(QUILLOMAT_ARCHITECTURES)
foreach(line IN LISTS quillomatArchitectureLines)
  string(REGEX MATCH "^[^ \t]+" debian "${line}")
  list(APPEND QUILLOMAT_ARCHITECTURES ${debian})
endforeach()

function(quillomat_architecture column name prefix)
  set(columns DEBIAN TARGET QEMU PROCESSOR)
  string(TOUPPER ${column} column)
  list(FIND columns ${column} index)
  if(index EQUAL -1)
    message(FATAL_ERROR "No column ${column} in packaging/architectures.txt")
  endif()
  foreach(field IN LISTS columns)
    set(${prefix}_${field} "" PARENT_SCOPE)
  endforeach()
  foreach(line IN LISTS quillomatArchitectureLines)
    string(REGEX REPLACE "[ \t]+" ";" names "${line}")
    list(GET names ${index} candidate)
    if(candidate STREQUAL name)
      foreach(field IN LISTS columns)
        list(FIND columns ${field} fieldIndex)
        list(GET names ${fieldIndex} value)
        set(${prefix}_${field} ${value} PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
endfunction()
