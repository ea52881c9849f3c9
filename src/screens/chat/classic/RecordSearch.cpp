/*
 * Finds a pattern in message texts and marks the hits with colour tags. GetNextVal builds the
 * table that lets NextMatchEnd go through a text without stepping back; both index functions rest
 * on that scan, and ExactSearch runs it over the history. An empty pattern finds nothing.
 */
#include "screens/chat/classic/RecordSearch.h"

namespace Ossel::RecordSearch {

// next[j] is the pattern position to try after a mismatch at j, and -1 means to move on in the
// text. A position holding the same character as its fallback takes over that one's entry, since
// it would fail again: "aab" gives -1, -1, 1.
std::vector<int> GetNextVal(std::string_view pattern)
{
    std::vector<int> next(pattern.size(), -1);
    if (pattern.empty()) {
        return next;
    }
    std::size_t i = 0;
    int j = -1;
    while (i + 1 < pattern.size()) {
        if (j == -1 || pattern[i] == pattern[static_cast<std::size_t>(j)]) {
            ++i;
            ++j;
            next[i] = pattern[i] == pattern[static_cast<std::size_t>(j)] ? next[static_cast<std::size_t>(j)] : j;
        } else {
            j = next[static_cast<std::size_t>(j)];
        }
    }
    return next;
}

namespace {
// Scans from `i` for the next occurrence; returns its end, or npos.
std::size_t NextMatchEnd(std::string_view text, std::string_view pattern, const std::vector<int>& next, std::size_t i)
{
    std::size_t j = 0;
    while (i < text.size() && j < pattern.size()) {
        if (text[i] == pattern[j]) {
            ++i;
            ++j;
            continue;
        }
        // Only `j` falls back; `i` stays, so the same text byte is tried against a shorter prefix.
        const int back = next[j];
        if (back == -1) {
            j = 0;
            ++i;
        } else {
            j = static_cast<std::size_t>(back);
        }
    }
    return j == pattern.size() ? i : std::string_view::npos;
}
} // namespace

std::vector<std::size_t> KmpIndexesOf(std::string_view text, std::string_view pattern)
{
    std::vector<std::size_t> found;
    if (pattern.empty()) {
        return found;
    }
    const auto next = GetNextVal(pattern);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = NextMatchEnd(text, pattern, next, i);
        if (end == std::string_view::npos) {
            break;
        }
        found.push_back(end - pattern.size());
        // Going on from the end keeps hits apart: "aa" in "aaaa" gives 0 and 2, not 1.
        i = end;
    }
    return found;
}

long long KmpIndexOf(std::string_view text, std::string_view pattern)
{
    if (pattern.empty()) {
        return -1;
    }
    const std::size_t end = NextMatchEnd(text, pattern, GetNextVal(pattern), 0);
    return end == std::string_view::npos ? -1 : static_cast<long long>(end - pattern.size());
}

std::vector<DetailedMessage> ExactSearch(std::string_view pattern, const std::vector<Larkspur::Message>& messages)
{
    std::vector<DetailedMessage> results;
    for (std::size_t index = 0; index < messages.size(); ++index) {
        const auto& message = messages[index];
        const auto hits = KmpIndexesOf(message.Text, pattern);
        if (hits.empty()) {
            continue;
        }
        std::string_view open;
        std::string_view close;
        if (message.Type == Larkspur::MessageType::Received) {
            open = ReceivedOpenTag;
            close = CloseTag;
        } else if (message.Type == Larkspur::MessageType::Sent) {
            open = SentOpenTag;
            close = CloseTag;
        }
        // Works on a copy, so the history keeps its plain text. Types other than Received and Sent
        // are returned untagged.
        DetailedMessage result{static_cast<std::int32_t>(index), message};
        std::string& text = result.Message.Text;
        if (!open.empty()) {
            // Each pair of tags put in moves the later occurrences along.
            std::size_t shift = 0;
            for (const std::size_t hit : hits) {
                // The closing tag goes in first, while the hit's own offset still holds. For hits
                // 0 and 5 of a two-byte pattern, the second pair goes in at 32 and 30.
                text.insert(hit + shift + pattern.size(), close);
                text.insert(hit + shift, open);
                shift += TagLength;
            }
        }
        results.push_back(std::move(result));
    }
    return results;
}

std::string RemoveTags(std::string text)
{
    for (const std::string_view tag : {ReceivedOpenTag, SentOpenTag, CloseTag}) {
        // After an erase the following text sits at `at`, so the search resumes there.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            text.erase(at, tag.size());
        }
    }
    return text;
}

} // namespace Ossel::RecordSearch
