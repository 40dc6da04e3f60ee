/*
 * Reads and edits INI settings files. Parse turns the whole text into a map of lower-cased section
 * and key names, and ReadString looks a value up in it. WriteString works on the raw lines
 * instead, so every other line of the file survives, then saves the whole text through
 * SaveFileSafely. Both paths classify lines with the same SectionName and KeyValue helpers.
 * Exceptions never leave ReadString or WriteString: a read returns the fallback and a write
 * returns false.
 */
#include "IniFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "SafeFile.h"

namespace zt::ini {
namespace {

// Unequal lengths fail at once; bytes go through unsigned char so that std::tolower never sees a
// negative value.
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string_view Trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The text after all the byte-order marks at its start (a file may carry several).
std::string_view WithoutByteOrderMarks(std::string_view text)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

// Each line loses its '\n' and one trailing '\r'; a final newline adds no empty line ("a\nb\n"
// gives {"a","b"}), and empty content gives no lines. crlf reports any CR LF, and the write then
// ends every line that way.
std::vector<std::string> SplitLines(std::string_view content, bool* crlf)
{
    std::vector<std::string> lines;
    content = WithoutByteOrderMarks(content);
    if (crlf) *crlf = content.find("\r\n") != std::string_view::npos;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line(content.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The name of a "[section]" line, or nothing when the line is no section header.
bool SectionName(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    // Only the leading '[' and the first ']' count; "[Radio] x" names Radio, and "[]" gives an
    // empty name.
    if (line.size() < 2 || line.front() != '[') return false;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    // The key ends at the first '=', so "a=b=c" is key a with value "b=c"; an empty key or one
    // starting with ';' is not a key.
    return !key.empty() && key.front() != ';';
}

} // namespace

std::string Lower(std::string_view name)
{
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string CutChars(std::string_view s, std::size_t max)
{
    std::size_t chars = 0, i = 0;
    while (i < s.size()) {
        // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx) and stops at the lead
        // byte of character max+1; CutChars("aéb", 2) keeps "aé", three bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == max) break;
            ++chars;
        }
        ++i;
    }
    return std::string(s.substr(0, i));
}

Sections Parse(std::string_view text)
{
    Sections sections;
    text = WithoutByteOrderMarks(text);
    // Stays null until the first header, so key lines before any section are dropped.
    std::unordered_map<std::string, std::string>* current = nullptr;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A line may keep its '\r'; Trim removes it later.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::string_view name, key, value;
        if (SectionName(line, name)) {
            // A repeated section reuses the same map, and emplace keeps the value seen first.
            current = &sections[Lower(name)];
        } else if (current && KeyValue(line, key, value)) {
            // Strips one pair of quotes: "\"x\"" gives x. A lone quote (size 1) stays.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            current->emplace(Lower(key), std::string(value));
        }
    }
    return sections;
}

std::string ReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view fallback)
{
    try {
        // Only a regular file is read: anything else in its place counts as missing.
        if (const auto content = ReadRegularFile(file)) {
            const Sections sections = Parse(*content);
            if (const auto s = sections.find(Lower(section)); s != sections.end())
                if (const auto k = s->second.find(Lower(key)); k != s->second.end())
                    return CutChars(k->second, kMaxValueChars);
        }
    } catch (...) {
    }
    // A missing file, section or key, or a failure, returns the fallback, cut the same way.
    return CutChars(fallback, kMaxValueChars);
}

bool WriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value)
{
    try {
        // A file that is there but cannot be read is not replaced by one holding only this key.
        std::error_code ec;
        const auto content = ReadRegularFile(file);
        // A missing file starts from no lines; a file that exists but was not read stops the
        // write.
        if (!content && std::filesystem::exists(file, ec)) return false;
        bool crlf = false;
        std::vector<std::string> lines = SplitLines(content.value_or(std::string()), &crlf);
        const std::string entry = std::string(key) + "=" + std::string(value);

        // sectionAt is the first matching header. insertAt is the last non-blank line in that
        // section, so a new key lands before any blank lines that follow it.
        std::ptrdiff_t sectionAt = -1, insertAt = -1;
        bool done = false;
        for (std::size_t i = 0; i < lines.size() && !done; ++i) {
            std::string_view name, k, v;
            if (SectionName(lines[i], name)) {
                // The next header ends the search. Only the first section of that name is edited,
                // which matches Parse, where its values win.
                if (sectionAt >= 0) break;
                if (EqualsNoCase(name, section)) sectionAt = insertAt = static_cast<std::ptrdiff_t>(i);
            } else if (sectionAt >= 0) {
                // The whole line is replaced with key=value as passed, so the old spacing and
                // quotes are lost.
                if (KeyValue(lines[i], k, v) && EqualsNoCase(k, key)) {
                    lines[i] = entry;
                    done = true;
                } else if (!Trim(lines[i]).empty()) {
                    insertAt = static_cast<std::ptrdiff_t>(i);
                }
            }
        }
        if (!done) {
            if (sectionAt >= 0) {
                // {"[A]","x=1","","[B]"} has insertAt 1, so the entry goes in at index 2, before
                // the blank line.
                lines.insert(lines.begin() + insertAt + 1, entry);
            } else {
                // A blank line separates the new section from non-blank text before it.
                if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
                lines.push_back("[" + std::string(section) + "]");
                lines.push_back(entry);
            }
        }

        // A folder that cannot be created makes SaveFileSafely fail, so the error code is not
        // checked here.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        std::string out;
        const char* eol = crlf ? "\r\n" : "\n";
        for (const auto& l : lines) out += l + eol;
        return SaveFileSafely(file, out);
    } catch (...) {
        return false;
    }
}

} // namespace zt::ini
