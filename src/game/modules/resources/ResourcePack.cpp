/*
 * Opens a zip that lies in memory and returns its entries unpacked. minizip reads through
 * callbacks, which `MemoryFile` answers from a view of the bytes and a position.
 * `openResourcePack` walks the entries and takes the name and content of the current one; a fault
 * ends the walk with an exception, and the archive is closed on the way out. The bytes are not
 * copied first, so they must stay in place until the call returns.
 */
#include "game/modules/resources/ResourcePack.h"

#include "base/Errors.h"
#include "base/ScopeExit.h"

#include <algorithm>
#include <minizip/unzip.h>

namespace game::modules {

namespace {

/// Bytes in memory, behind the file operations that minizip asks for.
struct MemoryFile {
    static MemoryFile& of(voidpf stream) { return *static_cast<MemoryFile*>(stream); }

    zlib_filefunc_def operations() {
        zlib_filefunc_def file{};
        // minizip passes `opaque` first to each callback, and second what the open callback
        // returned. Both are this object, so the name of the file plays no part.
        file.opaque = this;
        file.zopen_file = [](voidpf self, const char*, int) { return self; };
        file.zclose_file = file.zerror_file = [](voidpf, voidpf) { return 0; };
        file.ztell_file = [](voidpf, voidpf self) { return long(of(self).position); };
        file.zread_file = [](voidpf, voidpf self, void* out, uLong size) { return of(self).read(out, size); };
        file.zseek_file = [](voidpf, voidpf self, uLong offset, int origin) { return of(self).seek(offset, origin); };
        return file;
    }

    uLong read(void* out, uLong size) {
        const std::size_t count = bytes.copy(static_cast<char*>(out), size, position);
        position += count;
        return count;
    }

    // The offset is unsigned and counts forward from the origin. Of 100 bytes at position 40, a
    // step of 60 reaches the end, while 61 fails and moves nothing. So `position` never exceeds
    // the size, which `read` relies on, as `copy` throws beyond it.
    long seek(uLong offset, int origin) {
        const std::size_t from = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                                 : origin == ZLIB_FILEFUNC_SEEK_CUR ? position
                                                                    : bytes.size();
        if (offset > bytes.size() - from) return -1;
        position = from + offset;
        return 0;
    }

    std::string_view bytes;
    std::size_t position = 0;
};

void require(bool sound, const char* fault = "it is no sound zip file") {
    if (!sound) throw SyntaxError(fault);
}

std::string currentName(unzFile zip) {
    unz_file_info info;
    require(unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK);
    // The first call asks only for the length, the second fills a string of just that size.
    std::string name(info.size_filename, '\0');
    require(unzGetCurrentFileInfo(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK);
    return name;
}

std::string currentBytes(unzFile zip, std::size_t limit) {
    require(unzOpenCurrentFile(zip) == UNZ_OK);
    std::string bytes;
    char buffer[16 << 10];
    while (const int count = unzReadCurrentFile(zip, buffer, sizeof buffer)) {
        require(count > 0);
        // Checked as the data comes out, not by the size that the entry states, so no more than
        // one buffer is unpacked beyond the limit.
        require(bytes.append(buffer, count).size() <= limit, "it unpacks to too much");
    }
    // For an entry read to its end, closing is what reports a checksum that does not match.
    require(unzCloseCurrentFile(zip) == UNZ_OK);
    return bytes;
}

}

ResourcePack openResourcePack(std::string_view bytes, std::size_t& room) {
    MemoryFile file{bytes};
    zlib_filefunc_def operations = file.operations();
    const unzFile zip = unzOpen2("", &operations);
    require(zip != nullptr);
    // Declared after `file`, so the archive is closed while the callbacks still have their object.
    const ScopeExit close([&] { unzClose(zip); });

    ResourcePack pack;
    // Counts on a copy, so a pack that throws costs nothing. With room for 100 bytes, entries of
    // 60 and 30 leave 10; entries of 60 and 50 throw and leave 100.
    std::size_t left = room;
    for (int status = unzGoToFirstFile(zip); status != UNZ_END_OF_LIST_OF_FILE; status = unzGoToNextFile(zip)) {
        require(status == UNZ_OK);
        const std::string name = currentName(zip);
        require(!name.empty() && !pack.contains(name), "its entries' names are not distinct");
        left -= (pack[name] = currentBytes(zip, left)).size();
    }
    room = left;
    return pack;
}

}
