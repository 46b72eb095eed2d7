# The same libraries for WebAssembly: built from Debian's sources, which scripts/fetch-sources unpacks, or from the
# system's headers where those hold all of a library.

set(GULLHAVEN_SOURCES_DIR "${PROJECT_SOURCE_DIR}/build/sources" CACHE PATH "Where the libraries' sources lie")
set(sources "${GULLHAVEN_SOURCES_DIR}")
set(own "${PROJECT_BINARY_DIR}/libraries")

# Only these folders may be seen: the rest of the system's headers belong to another C library.
file(MAKE_DIRECTORY "${own}/include")
foreach(folder boost fmt stb utf8cpp)
    file(CREATE_LINK "/usr/include/${folder}" "${own}/include/${folder}" SYMBOLIC)
endforeach()
file(CREATE_LINK "${sources}/minizip" "${own}/include/minizip" SYMBOLIC)

file(CONFIGURE OUTPUT "${own}/json.cpp" CONTENT "#include <boost/json/src.hpp>\n")
file(CONFIGURE OUTPUT "${own}/stb.c" CONTENT [[
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
]])
file(CONFIGURE OUTPUT "${own}/include/FontModules.h" CONTENT [[
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
]])

set(files minizip/ioapi.c minizip/unzip.c pugixml/src/pugixml.cpp)
foreach(name adler32 compress crc32 deflate inffast inflate inftrees trees uncompr zutil)
    list(APPEND files zlib/${name}.c)
endforeach()
foreach(name base/ftbase base/ftbitmap base/ftdebug base/ftinit base/ftmm base/ftsystem autofit/autofit gzip/ftgzip
        psnames/psnames sfnt/sfnt smooth/smooth truetype/truetype)
    list(APPEND files freetype/src/${name}.c)
endforeach()
list(TRANSFORM files PREPEND "${sources}/")

add_library(libraries STATIC ${files} "${own}/json.cpp" "${own}/stb.c")
target_include_directories(libraries SYSTEM PUBLIC
    "${own}/include" "${own}/include/stb" "${sources}/zlib" "${sources}/freetype/include" "${sources}/pugixml/src")
target_compile_definitions(libraries PUBLIC FMT_HEADER_ONLY
    PRIVATE FT2_BUILD_LIBRARY FT_CONFIG_OPTION_SYSTEM_ZLIB "FT_CONFIG_MODULES_H=<FontModules.h>" USE_FILE32API)
target_compile_options(libraries PRIVATE -w)

foreach(user base_libraries xml_library stage_libraries game_libraries)
    set(${user} libraries)
endforeach()
