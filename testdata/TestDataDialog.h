#pragma once
// The rules of the test data dialog: one text box per test value 0 to 22 with
// its typing length, range and label, the dialog's own texts in both languages,
// and the limiting of a box's text to its range.
#include <string>
#include <string_view>

#include "Records.h"

namespace zt {

inline constexpr int kTestBoxCount = 23; // Text1(0) to Text1(22); values 23 to 31 have no box

struct TestBox {
    int maxLength;  // most characters the user can type
    Long maximum;   // the range is 0 to maximum
    bool limited;   // false: the box keeps any value (it has no range)
    bool shown;     // false: the box is hidden, but still filled, read and saved
};
// The box of a test value 0 to 22; throws std::out_of_range for any other index.
const TestBox& TestBoxOf(int index);

// The label of a box: English when langIndex is 1, Chinese otherwise; empty for
// the boxes without a label (5, 15, 16).
std::string TestValueLabel(int index, Integer langIndex);

// The dialog's caption, its Load and Save buttons (index 0 and 1) and the file
// filter: Chinese when langIndex is 2, English otherwise.
std::string TestDataCaption(Integer langIndex);
std::string TestDataButtonCaption(int index, Integer langIndex);
std::string TestDataFileFilter(Integer langIndex);

enum class NumberBase { Hex, Oct, Dec };

// The text read as a number in the base (hexadecimal and octal digits without a
// sign; decimal as the shared number text), 0 when it is not one; the value is
// clamped to minimum .. maximum before it becomes a whole number, so a text far
// outside the range ("9E9") gives the limit; the result is written in the same
// base (hexadecimal upper-case; a negative limit in two's complement).
std::string LimitNumberText(std::string_view text, Long minimum, Long maximum, NumberBase base);

// What a box shows for a text: the text limited to the box's range, or the text
// itself for a box without a range.
std::string LimitTestBoxText(int index, std::string_view text);

} // namespace zt
