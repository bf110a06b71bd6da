// The peak resident size of this process, which the kernel resets on request.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace quendal_app::test {

// VmHWM of /proc/self/status in bytes; nothing where it cannot be read.
inline std::optional<std::uint64_t> peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(std::strlen("VmHWM:"))) * 1024;
        }
    }
    return std::nullopt;
}

// Sets the peak to the resident size now; false where the kernel refuses.
inline bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace quendal_app::test
