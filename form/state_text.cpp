/*
 * Gives a piece of the editor's state as text when asked for it by name. Three constant tables
 * pair names with members of the window, and the lookup walks them in turn, then tries two names
 * whose values need a format of their own. It reads the live members at each call and changes
 * nothing.
 */
#include "form/window.h"

#include <cstdio>
#include <string_view>

namespace zelmor {

namespace {

// The editor state by name, one table for each kind of value: texts as they
// are, flags as "true" or "false", counts in decimal.
template <class T>
struct Named {
    std::string_view name;
    // Pointing to a const member lets the tables read the window's state but never write it.
    const T TFormZelmor::*member;
};

constexpr Named<std::string> kTexts[] = {
    {"CodingText", &TFormZelmor::CodingText},       {"HostCoding", &TFormZelmor::HostCoding},
    {"HostArg2", &TFormZelmor::HostArg2},           {"HostArg3", &TFormZelmor::HostArg3},
    {"HostArg4", &TFormZelmor::HostArg4},           {"WindowTag", &TFormZelmor::WindowTag},
    {"InitialCoding", &TFormZelmor::InitialCoding}, {"OemDir", &TFormZelmor::OemDir},
    {"LastDir", &TFormZelmor::LastDir},             {"ShortBitTexts", &TFormZelmor::ShortBitTexts},
    {"VersionPrefix", &TFormZelmor::VersionPrefix}, {"SelectedHex", &TFormZelmor::SelectedHex},
    {"OverrideNote", &TFormZelmor::OverrideNote},
};

constexpr Named<bool> kFlags[] = {
    {"ShortCodingMode", &TFormZelmor::ShortCodingMode},
    {"Plus30Mode", &TFormZelmor::Plus30Mode},
    {"HostMode", &TFormZelmor::HostMode},
    {"ShortLabelsLoaded", &TFormZelmor::ShortLabelsLoaded},
    {"StartupGuard", &TFormZelmor::StartupGuard},
    {"RichEditShown", &TFormZelmor::RichEditShown},
    {"ShowIntro", &TFormZelmor::ShowIntro},
    {"FontsReduced", &TFormZelmor::FontsReduced},
    {"BitClicked", &TFormZelmor::BitClicked},
    {"BitEntryMode", &TFormZelmor::BitEntryMode},
    {"SettingBitBoxes", &TFormZelmor::SettingBitBoxes},
    {"DecByte2Shown", &TFormZelmor::DecByte2Shown},
    {"MultiByteField", &TFormZelmor::MultiByteField},
    {"OverrideBitShown", &TFormZelmor::OverrideBitShown},
    {"Bit0TextShown", &TFormZelmor::Bit0TextShown},
    {"LabelFileFound", &TFormZelmor::LabelFileFound},
};

constexpr Named<std::uint8_t> kCounts[] = {
    {"ByteCount", &TFormZelmor::ByteCount},   {"SelectedByte", &TFormZelmor::SelectedByte},
    {"RefreshCount", &TFormZelmor::RefreshCount}, {"ClickedBit", &TFormZelmor::ClickedBit},
    {"ShortLabelCursor", &TFormZelmor::ShortLabelCursor},
};

}  // namespace

// Names must match exactly, letter case included. A known text that is empty comes back as an
// empty string, an unknown name as no value.
std::optional<std::string> TFormZelmor::stateText(const std::string& name) const {
    for (const auto& t : kTexts)
        if (t.name == name) return this->*t.member;
    for (const auto& f : kFlags)
        if (f.name == name) return std::string(this->*f.member ? "true" : "false");
    for (const auto& c : kCounts)
        if (c.name == name) return std::to_string(this->*c.member);
    if (name == "ShortBitFlags") {
        std::string s;
        // One digit for each slot, slot 0 first: with only slots 0 and 2 set the text begins
        // "101".
        for (bool b : ShortBitFlags) s += b ? '1' : '0';
        return s;
    }
    if (name == "ScaleFactor") {
        char buf[32];
        // Always four decimals, so a scale of 1.25 reads "1.2500".
        std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(ScaleFactor));
        return std::string(buf);
    }
    return std::nullopt;
}

}  // namespace zelmor
