# The keys that scramble the content packs and their file names. Both are build settings, with the values below
# as defaults; the packer and the game are built with the same ones, and either may be replaced at run time
# through the environment (ORVELLO_FILE_KEY, ORVELLO_NAME_KEY). The form: 40 letters and digits, an underscore,
# a four-letter role word and a suffix, 61 characters in all.
set(ORVELLO_FILE_KEY "cARgW6DaYOwAxpxvWSPXFzQhYUmQotucpjv9ACGx_FileOrvelloPacks2025"
    CACHE STRING "Key that scrambles the contents of the content packs")
set(ORVELLO_NAME_KEY "YIIMVEZuYkCOeQY72MyhD9w0T6DwdgBA0Go7xRnD_NameOrvelloPacks2025"
    CACHE STRING "Key that scrambles the file names of the content packs")
foreach(key ORVELLO_FILE_KEY ORVELLO_NAME_KEY)
  if(NOT "${${key}}" MATCHES "^[A-Za-z0-9]+_[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z0-9]+$")
    message(FATAL_ERROR "${key} must be letters and digits, an underscore, a four-letter word and a suffix")
  endif()
  string(LENGTH "${${key}}" key_length)
  string(FIND "${${key}}" "_" underscore)
  if(NOT key_length EQUAL 61 OR NOT underscore EQUAL 40)
    message(FATAL_ERROR "${key} must be 61 characters with the underscore after the first 40")
  endif()
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/ContentKeyDefaults.h.in" "${CMAKE_BINARY_DIR}/generated/ContentKeyDefaults.h"
               @ONLY)
target_include_directories(orvello_platform PRIVATE "${CMAKE_BINARY_DIR}/generated")

# The file name stem of a pack, as the game and the packer compute it (EncryptName with the name key): each
# character of the pack name XOR the key's character at that position, as two lower-case hex digits. The content
# build needs it to name the packer's outputs; the packer checks that it agrees.
function(orvello_pack_file_stem pack out)
  string(LENGTH "${pack}" length)
  string(LENGTH "${ORVELLO_NAME_KEY}" key_length)
  set(stem "")
  math(EXPR last "${length} - 1")
  foreach(i RANGE ${last})
    math(EXPR k "${i} % ${key_length}")
    string(SUBSTRING "${pack}" ${i} 1 c)
    string(SUBSTRING "${ORVELLO_NAME_KEY}" ${k} 1 kc)
    string(HEX "${c}" ch)
    string(HEX "${kc}" kh)
    math(EXPR x "0x${ch} ^ 0x${kh}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${x}" 2 -1 x)
    string(TOLOWER "${x}" x)
    string(LENGTH "${x}" xl)
    if(xl LESS 2)
      set(x "0${x}")
    endif()
    string(APPEND stem "${x}")
  endforeach()
  set(${out} "${stem}" PARENT_SCOPE)
endfunction()
