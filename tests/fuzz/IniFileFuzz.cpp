// libFuzzer target of the settings-file reader and writer: writing one key into
// any file changes no other line, and the key then reads back as written. A
// line is the text between two line feeds, without the carriage returns at its
// end (the reader ignores them: a CR LF file stays one), and the file's text
// starts after its byte-order marks (the writer keeps none).
//
// Input: a selector byte for the section, one for the key, a length byte and
// that many bytes of value, then the file. Even selectors pick a section (and a
// key of it) that the file already holds; odd ones a name the file may lack.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "IniFile.h"
#include "SafeFile.h"

namespace fs = std::filesystem;
using namespace zt;

namespace {

struct Input {
    std::string section, key, value, file;
};

// The value's bytes as characters a settings value of the program can hold:
// printable, without quotes or brackets.
std::string ValueOf(const std::uint8_t* data, std::size_t size)
{
    std::string v;
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(0x20 + data[i] % 0x5F);
        if (c == '"' || c == '[' || c == ']') c = '_';
        v += c;
    }
    return v;
}

template <class Map>
std::string PickName(const Map& names, std::uint8_t selector, const char* fresh)
{
    if (selector % 2 == 0 && !names.empty()) {
        auto it = names.begin();
        std::advance(it, (selector / 2) % names.size());
        return it->first;
    }
    return std::string(fresh) + std::to_string(selector % 4);
}

bool Split(const std::uint8_t* data, std::size_t size, Input& in)
{
    if (size < 3) return false;
    const std::size_t valueLength = data[2];
    if (size < 3 + valueLength) return false;
    in.value = ValueOf(data + 3, valueLength);
    in.file.assign(reinterpret_cast<const char*>(data + 3 + valueLength), size - 3 - valueLength);
    const ini::Sections sections = ini::Parse(in.file);
    in.section = PickName(sections, data[0], "Fuzz");
    const auto s = sections.find(ini::Lower(in.section));
    if (s != sections.end()) in.key = PickName(s->second, data[1], "Key");
    else in.key = "Key" + std::to_string(data[1] % 4);
    return true;
}

// The lines of a file as the reader sees them.
std::vector<std::string> Lines(std::string content)
{
    while (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// After the lines both files share at the start and at the end, the old file
// has at most the one line of the key, and the new one only the key's line,
// with a new section header (after a blank line) when the section was missing.
void ExpectOnlyTheKeyChanged(const std::vector<std::string>& before, const std::vector<std::string>& after,
                             const Input& in)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::vector<std::string> gone(before.begin() + static_cast<long>(head), before.end() - static_cast<long>(tail));
    const std::vector<std::string> added(after.begin() + static_cast<long>(head), after.end() - static_cast<long>(tail));
    const std::string entry = in.key + "=" + in.value;
    const std::string header = "[" + in.section + "]";
    if (gone.empty() && added.empty()) return; // the key held that value already, written the same way
    FUZZ_ASSERT(gone.size() <= 1);
    FUZZ_ASSERT(!added.empty() && added.back() == entry);
    if (!gone.empty()) FUZZ_ASSERT(added.size() == 1);
    if (added.size() >= 2) FUZZ_ASSERT(added[added.size() - 2] == header);
    if (added.size() == 3) FUZZ_ASSERT(added[0].empty());
    FUZZ_ASSERT(added.size() <= 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::ScratchFolder scratch("ini");
    Input in;
    if (!Split(data, size, in)) return 0;
    const fs::path file = scratch.path() / "setup.ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(in.file.data(), static_cast<std::streamsize>(in.file.size()));
        if (!out) std::abort();
    }

    FUZZ_ASSERT(ini::WriteString(file, in.section, in.key, in.value));
    ExpectOnlyTheKeyChanged(Lines(in.file), Lines(ReadRegularFile(file).value_or("")), in);
    FUZZ_ASSERT(ini::ReadString(file, in.section, in.key, "(none)") ==
                ini::CutChars(Trimmed(in.value), ini::kMaxValueChars));
    return 0;
}
