/*
 * Splits a one-word template name into readable words in one pass over its characters.
 */
#include "content/templates/DisplayName.h"

#include <cctype>

namespace content {

std::string DisplayName(const std::string& templateName) {
    std::string shown;
    shown.reserve(templateName.size() + 4);
    for (size_t i = 0; i < templateName.size(); ++i) {
        const auto c = static_cast<unsigned char>(templateName[i]);
        // Only a capital after a lowercase letter starts a word, so "TNTBarrel" stays whole: its B
        // follows a T.
        const bool wordStarts =
            i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(templateName[i - 1]));
        if (wordStarts)
            shown += ' ';
        shown += static_cast<char>(c);
    }
    return shown;
}

} // namespace content
