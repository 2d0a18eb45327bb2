#pragma once
// Reads a whole text file the game was given (configuration, scripts) without ever throwing: a folder, a
// device, a file it may not read or one too large comes back as Unreadable with the reason.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class TextFile {
public:
    enum class Status { Read, Missing, Unreadable };
    struct Result {
        Status status = Status::Missing;
        std::string text;  // the file's bytes when Read
        std::string error; // when Unreadable: why, e.g. "not a regular file"
    };

    // Files larger than `maxBytes` are refused rather than read into memory.
    static Result Read(const std::filesystem::path& file, std::size_t maxBytes = 4 << 20);
};

} // namespace engine
