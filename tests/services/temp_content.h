#pragma once
// A throw-away content root for tests that need files too large or too odd to keep as fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace dd::test {

class TempContent {
public:
    // Starts as a copy of the fixture folder tests/fixtures/content/<fixture>, or empty.
    explicit TempContent(std::string_view fixture = {}) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("dd_content_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        if (!fixture.empty()) {
            std::filesystem::copy(std::filesystem::path(DD_FIXTURES_DIR) / "content" / fixture, root_,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
    }
    ~TempContent() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void write(const std::string& content_path, std::string_view text) const {
        std::ofstream out(root_ / content_path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace dd::test
