/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, contents
 * included, with the object.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace gulpo::test {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "gulpo-XXXXXX";
    // mkdtemp writes the final name over the X's, so the buffer must be writable.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace gulpo::test
