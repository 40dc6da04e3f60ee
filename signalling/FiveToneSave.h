#pragma once
// How the 5-Tone dialog's values go into the block: the system settings by the
// items of their lists, the own ID, the PTT-ID codes and the code list in their
// stored forms, and the rewrite that puts a changed own ID into every code that
// carries it, and the dialog's edit copy of the settings. Codes are record text
// (one byte per character).
#include <string>
#include <string_view>

#include "Context.h"
#include "Records.h"

namespace zt {

// The items of the system-settings lists (and the side-tone box) that show a block.
struct FiveToneSystemItems {
    int standard = 0;     // Combo1(1)
    int selfResponse = 0; // Combo1(2)
    int toneLen = 0;      // Combo1(3)
    int time4 = 0;        // Combo1(4)
    int time5 = 0;        // Combo1(5)
    int time6 = 0;        // Combo1(6)
    int value7 = 0;       // Combo1(7)
    int firstDelay = 0;   // Combo1(8)
    int pauseTime = 0;    // Combo1(9)
    int pauseCode = 0;    // Combo1(10)
    bool sideTone = false;
    bool operator==(const FiveToneSystemItems&) const = default;
};

// The items that show the block's system settings. Showing repairs the block: a
// ToneLen of 0 becomes 7 and a Value7 below 5 becomes 0. A value that no item
// holds shows item 0 (a ToneLen outside 3 to 10 shows "70"; a SideTone other
// than 1 shows unticked).
FiveToneSystemItems ShowSystemItems(T5ToneData& d);

// Stores the picked items into the block's system settings (own ID, codes and
// AniDigit are left alone).
void StoreSystemItems(const FiveToneSystemItems& items, T5ToneData& d);

// The item of a standard list that shows a stored standard: item 0 for one
// that has no name (14 and above).
int ShownStandardItem(int standard);

// SelfID := the own ID blank-padded to 6, SelfIDLen := its length.
void StoreOwnId(T5ToneData& d, std::string_view ownId);

// The stored form of a code when the dialog saves: Encode5Tone for the own ID.
// A code that is an ANI call for previousOwnId (the own ID before a change whose
// rewrite follows the save) keeps its ANI form too, so the rewrite still finds it.
std::string EncodeForSave(std::string_view code, std::string_view ownId, std::string_view previousOwnId = {});

// A PTT-ID code box stored into its record: the code, its length, the standard
// item and the tone-length item (3 to 10 = item + 3).
void StorePttCode(T5ToneCode& c, std::string_view text, std::string_view ownId, std::string_view previousOwnId,
                  int standardItem, int toneLenItem);

// Brings every code of the list into its stored form with the stored SelfID (an
// "E2" or "E6" code and an ANI call get it after their prefix, the placeholder
// "SelfID" included), sets every CodeLen to the stored length and a ToneLen
// outside 3 to 10 to 7. Empty, Standard and Name are not touched.
void SaveListCodes(T5ToneData& d, std::string_view ownId, std::string_view previousOwnId = {});

// Puts the own ID into the 100 list codes and the two PTT-ID codes: after the
// prefix of an "E2" or "E6" code, and in place of the last five characters of an
// ANI call for oldOwnId. Nothing else changes; the codes are encoded again by the
// next save.
void ReplaceSelfIDInCodes(T5ToneData& d, std::string_view oldOwnId, std::string_view ownId);

// Loading the dialog: the edit copy becomes a copy of the live settings.
void Begin5ToneEdit(Model& m);
// OK: the edit copy becomes the live settings, then every channel on a 2-Tone or
// 5-Tone entry no longer in use moves to one in use (the main window redraws),
// and so does the alert's 5-Tone reference.
void Confirm5ToneEdit(Context& ctx);

} // namespace zt
