/*
 * Writes a scratch folder, reads each path through TextFile::Read under one shared size limit, and
 * compares status, text and error with a table row.
 */
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using engine::TextFile;

TEST(TextFile, ReadsAFileAndTellsAMissingOneFromOneThatCannotBeRead) {
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("pocket-textfile-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "a folder");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read.
    std::ofstream(folder / "config.json") << "{\"ad_delay\": 30}";
    std::ofstream(folder / "big.json") << std::string(200, 'x');
    const struct {
        std::filesystem::path file;
        TextFile::Status status;
        const char* text;
        const char* error;
    } cases[] = {
        {folder / "config.json", TextFile::Status::Read, "{\"ad_delay\": 30}", ""},
        {folder / "absent.json", TextFile::Status::Missing, "", ""},
        {folder / "a folder", TextFile::Status::Unreadable, "", "not a regular file"},
        {"/dev/zero", TextFile::Status::Unreadable, "", "not a regular file"},
        {folder / "big.json", TextFile::Status::Unreadable, "", "larger than 100 bytes"},
    };
    for (const auto& c : cases) {
        // Of the two regular files, the 16-byte config fits the limit of 100 and the 200-byte one
        // does not.
        const auto read = TextFile::Read(c.file, 100);
        EXPECT_EQ(read.status, c.status) << c.file;
        EXPECT_EQ(read.text, c.text) << c.file;
        EXPECT_EQ(read.error, c.error) << c.file;
    }
    std::filesystem::remove_all(folder);
}
