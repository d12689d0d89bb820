#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace varnhold {

constexpr int PartCount = 11;

// A table with one entry for each part, indexed by part number 1–11. Any other index throws:
// every index comes from a picker's tag or a name lookup, so a bad one is a bug to report,
// never a silent read or write beside the table.
template <typename T>
class PerPart {
public:
    constexpr PerPart() = default;
    constexpr explicit PerPart(const std::array<T, PartCount>& values) : values_(values) {}

    constexpr T& operator[](int part) { return values_[Checked(part)]; }
    constexpr const T& operator[](int part) const { return values_[Checked(part)]; }

private:
    static constexpr std::size_t Checked(int part)
    {
        if (part < 1 || part > PartCount)
            throw std::out_of_range("part number " + std::to_string(part) + " is not 1 to 11");
        return static_cast<std::size_t>(part - 1);
    }

    std::array<T, PartCount> values_{};
};

} // namespace varnhold
