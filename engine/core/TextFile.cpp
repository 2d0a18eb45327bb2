/*
 * Reads a file in steps that each end early with a status: look up the path, check its type and
 * size, then copy its bytes. The result starts as Missing and becomes Read only after the last
 * step.
 */
#include "engine/core/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

TextFile::Result TextFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Result result;
    // Clears the text too, so a failure halfway through reading never hands back partial content.
    const auto unreadable = [&](const std::string& why) {
        result.status = Status::Unreadable;
        result.text.clear();
        result.error = why;
        return result;
    };
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Tested before the error code, because a path that does not exist may set that as well.
    if (status.type() == std::filesystem::file_type::not_found)
        return result;
    if (error)
        return unreadable(error.message());
    // Folders, FIFOs and devices would throw, block or never end.
    if (status.type() != std::filesystem::file_type::regular)
        return unreadable("not a regular file");
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return unreadable(error.message());
    // A file of exactly maxBytes passes; with the default limit, 4194304 bytes are read and
    // 4194305 refused.
    if (size > maxBytes)
        return unreadable("larger than " + std::to_string(maxBytes) + " bytes");
    // Also turns a failed allocation while the text grows into an Unreadable result.
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return unreadable(std::strerror(errno));
        result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return unreadable("read error");
    } catch (const std::exception& failure) {
        return unreadable(failure.what());
    }
    result.status = Status::Read;
    return result;
}

} // namespace engine
