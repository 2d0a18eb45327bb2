#pragma once
// A fresh, empty folder under the system temp directory, named after the test that made it, and removed
// with everything in it when it goes. Data folders of the stand-in SDKs and preference files live here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class TempFolder {
public:
    // `prefix` tells the suites' folders apart when a run leaves one behind.
    explicit TempFolder(const std::string& prefix = "pocket-test") {
        std::string name = "no-test";
        if (auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
            name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-'); // parameterised names carry slashes
        _path = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++_made) + "-" + name);
        std::error_code error;
        std::filesystem::remove_all(_path, error);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    static inline int _made = 0; // two folders of one test stay apart
    std::filesystem::path _path;
};
