/*
 * Ties a folder on disk to the lifetime of one object.
 */
#include "drive/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "zolvane-XXXXXX") {
    // mkdtemp writes the unique name into path itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}
