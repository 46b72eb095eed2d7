# cmake -D SOURCE=UnicodeData.txt -D OUTPUT=CaseTable.inc -P CaseTable.cmake
# Turns the character database's one-for-one case mappings into a table that base/Unicode.cpp searches:
# one row a character that has a capital or a small letter, sorted by code, {code, capital, small}, 0 for none.

if(NOT EXISTS "${SOURCE}")
    message(FATAL_ERROR "The Unicode character database is missing: ${SOURCE}")
endif()

# The last three fields are the capital, the small and the title letter; keep the lines with either of the first two.
file(STRINGS "${SOURCE}" lines REGEX ";[0-9A-F]+;[0-9A-F]*;[0-9A-F]*$|;[0-9A-F]*;[0-9A-F]+;[0-9A-F]*$")

set(rows "")
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9A-F]+);.*;([0-9A-F]*);([0-9A-F]*);[0-9A-F]*$")
        message(FATAL_ERROR "An unreadable line of ${SOURCE}: ${line}")
    endif()
    set(upper "${CMAKE_MATCH_2}")
    set(lower "${CMAKE_MATCH_3}")
    if(upper STREQUAL "")
        set(upper 0)
    endif()
    if(lower STREQUAL "")
        set(lower 0)
    endif()
    string(APPEND rows "{0x${CMAKE_MATCH_1}, 0x${upper}, 0x${lower}},\n")
    math(EXPR count "${count} + 1")
endforeach()

if(count LESS 1000)
    message(FATAL_ERROR "${SOURCE} holds only ${count} case mappings")
endif()
file(WRITE "${OUTPUT}.new" "// Made by cmake/CaseTable.cmake from the Unicode character database.\n${rows}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
