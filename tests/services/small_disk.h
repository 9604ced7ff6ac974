#pragma once
// A tiny file system mounted over a folder, so a test can fill the disk under the save store. Mounting needs root
// and a mount namespace of the test's own (the mount is then invisible to every other process); where either is
// refused, mounted() is false and the test skips.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace dd::testing {

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t kilobytes) : folder_(folder) {
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) return;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("dd_small_disk", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Writes a filler file until the disk refuses another byte.
    void fill() const {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
    }
    void free_space() const { std::filesystem::remove(folder_ / "filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace dd::testing
