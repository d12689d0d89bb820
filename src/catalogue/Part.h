#pragma once

#include <array>
#include <cstddef>

namespace varnhold {

// The eleven kinds of body part Varnhold knows, in catalogue order: "Head" first. Every per-part
// table is indexed by this type and nothing else.
enum class Part {
    Head,
    Torso,
    ArmLeft,
    ArmRight,
    Legs,
    Robe,
    Cloak,
    CloakFrontLeft,
    CloakFrontRight,
    ItemLeft,
    ItemRight,
};

constexpr int PartCount = 11;

constexpr std::array<Part, PartCount> AllParts{
    Part::Head,     Part::Torso,          Part::ArmLeft,         Part::ArmRight, Part::Legs,     Part::Robe,
    Part::Cloak,    Part::CloakFrontLeft, Part::CloakFrontRight, Part::ItemLeft, Part::ItemRight,
};

// A value for each part, held in catalogue order.
template <typename T>
class PerPart {
public:
    constexpr PerPart() = default;
    constexpr explicit PerPart(const std::array<T, PartCount>& values) : values_(values) {}

    constexpr T& operator[](Part part) { return values_[std::size_t(part)]; }
    constexpr const T& operator[](Part part) const { return values_[std::size_t(part)]; }

    friend bool operator==(const PerPart&, const PerPart&) = default;

private:
    std::array<T, PartCount> values_{};
};

} // namespace varnhold
