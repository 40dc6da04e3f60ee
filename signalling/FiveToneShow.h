#pragma once
// How the 5-Tone code list shows its entries: the repairs made on the way and
// the texts of a grid row, with special calls (message, PTT-ID, ANI) decoded.
// All texts returned here are display text (UTF-8); record bytes are Latin-1.
#include <optional>
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

// The language texts a row can show.
struct FiveToneRowLabels {
    std::string messageCall; // type of a message call
    std::string message;     // stands between the called ID and the message
};

// The texts of columns 1 to 5 of a code-list row.
struct FiveToneRowView {
    // The special-call type (the message-call label, "PTTID" or "ANI"); empty
    // for an empty entry; none for a plain code, whose type cell is not written.
    std::optional<std::string> type;
    std::string code;     // the code, or the readable form of a special call
    std::string standard; // the standard's name; empty for a standard with no name
    std::string toneLen;  // tone length in ms
    std::string name;
};

// The repairs made when an entry is shown: a CodeLen above 40 becomes 0, a
// Standard above 15 becomes 0 and (list entries only) a ToneLen outside 3 to 10
// becomes 7.
void RepairListEntry(T5ToneCode& e);
void RepairPttCode(T5ToneCode& e);

// The row of a list entry for the current own ID.
FiveToneRowView ListRowView(const T5ToneCode& e, std::string_view ownId, const FiveToneRowLabels& labels);

// The stored code of an entry as text, fitted to its CodeLen (the code cell of
// a plain row, and the PTT-ID code boxes).
std::string ShownCode(const T5ToneCode& e);

// The message of a message call: from position 9 on, each pair of hexadecimal
// digits is one character; a pair that is not hexadecimal shows "?".
// textLen is the length of the trimmed code (pairs beyond it are not read).
std::string MessageOfCall(std::string_view code, std::size_t textLen);

} // namespace zt
