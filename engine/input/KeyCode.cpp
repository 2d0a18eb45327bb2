/*
 * Translates between key names and KeyCode values in both directions. Letters, digits and function
 * keys are computed from their consecutive enum values, and the remaining keys are looked up in
 * kNamed. Several names may lead to one key, but KeyCodeName gives a single spelling, which
 * KeyCodeFromName reads back to the same key.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

// Order matters: KeyCodeName takes the first entry for a key, so "Return" must stay ahead of
// "Enter" and "LeftShift" ahead of "Shift". The array size has to grow with each added entry.
constexpr std::array<NamedKey, 22> kNamed{{
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Right", KeyCode::RightArrow},
    {"Left", KeyCode::LeftArrow},
    {"RightShift", KeyCode::RightShift},
    {"LeftShift", KeyCode::LeftShift},
    {"Shift", KeyCode::LeftShift},
    {"RightControl", KeyCode::RightControl},
    {"LeftControl", KeyCode::LeftControl},
    {"RightAlt", KeyCode::RightAlt},
    {"LeftAlt", KeyCode::LeftAlt},
}};

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast keeps negative char values out of tolower, where they would be undefined
               // behaviour.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        // The lower-case character is itself the enum value: "T" becomes 't', 116, which is
        // KeyCode::T.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            return static_cast<KeyCode>(c);
        if (c == ' ')
            return KeyCode::Space;
        return KeyCode::None;
    }
    if (name.size() == 6 && SameText(name.substr(0, 5), "Alpha") &&
        std::isdigit(static_cast<unsigned char>(name[5])))
        return static_cast<KeyCode>(name[5]);
    // No name in kNamed of two or three characters starts with F, so returning None from here
    // hides no other key.
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return KeyCode::None;
            n = n * 10 + (c - '0');
        }
        // "F12" gives n = 12 and 282 + 12 - 1 = 293; "F0" and "F13" fall outside the range.
        return n >= 1 && n <= 12 ? static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1)
                                 : KeyCode::None;
    }
    for (const auto& named : kNamed)
        if (SameText(name, named.name))
            return named.key;
    return KeyCode::None;
}

std::string KeyCodeName(KeyCode key) {
    int v = static_cast<int>(key);
    if (v >= 'a' && v <= 'z')
        return std::string(1, static_cast<char>(v - 'a' + 'A'));
    if (v >= '0' && v <= '9')
        return "Alpha" + std::string(1, static_cast<char>(v));
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return "F" + std::to_string(v - static_cast<int>(KeyCode::F1) + 1);
    for (const auto& named : kNamed)
        if (named.key == key)
            return std::string(named.name);
    // "None" is not in the table, so it reads back as KeyCode::None.
    return "None";
}

} // namespace engine
