# Writes OUTPUT, a source file with a digest of each folder beside this script. The cache's keys include them.

file(GLOB entries RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*")
foreach(entry IN LISTS entries)
    file(GLOB_RECURSE files "${CMAKE_CURRENT_LIST_DIR}/${entry}/*.h" "${CMAKE_CURRENT_LIST_DIR}/${entry}/*.cpp")
    set(digest "")
    foreach(file IN LISTS files)
        file(SHA1 "${file}" file_digest)
        string(SHA1 digest "${digest}${file_digest}")
    endforeach()
    if(files)
        string(APPEND rows "    {\"${entry}\", \"${digest}\"},\n")
    endif()
endforeach()

file(WRITE "${OUTPUT}" "#include <map>
#include <string>

namespace bake {
extern const std::map<std::string, std::string> CODE_DIGESTS;
const std::map<std::string, std::string> CODE_DIGESTS = {
${rows}};
}
")
