/*
 * Table tests of the 5-Tone code string routines. A tone equal to the one before it is stored as
 * the repeat tone E. AddRepeatTone applies this along a code with a message-call exception,
 * AddRepeatToneANI applies it with an ANI exception, and Encode5Tone picks between them using
 * IsANICode and the own ID. Mid5ToneNoE reads encoded text back with the repeats resolved,
 * FitCodeToLen sets a code's length, and one test checks that encoding again changes nothing.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FiveToneCode.h"

namespace zt {
namespace {

// The routine pointer lets AddRepeatTone and AddRepeatToneANI share one table.
struct EncodeCase {
    const char* name;
    std::string (*routine)(std::string_view);
    const char* input;
    const char* expected;
};

// A tone becomes E only when it equals the tone before it as stored, so "111" gives "1E1", because
// the third 1 follows an E. A code of the form E, 1, five ID tones, E leaves whatever follows
// unencoded. The ANI form keeps tones 6 and 7 as typed: "11234333456" gives "1E23433E456", where
// the plain routine gives "1E2343E3456".
TEST(FiveToneCode, RepeatToneEncoding)
{
    const EncodeCase cases[] = {
        {"pair at the start", AddRepeatTone, "1123", "1E23"},
        {"three alike", AddRepeatTone, "111", "1E1"},
        {"five ones", AddRepeatTone, "11111", "1E1E1"},
        {"five zeros", AddRepeatTone, "00000", "0E0E0"},
        {"repeat in the middle", AddRepeatTone, "1221", "12E1"},
        {"no repeat", AddRepeatTone, "12345", "12345"},
        {"E after E stays", AddRepeatTone, "EE", "EE"},
        {"empty", AddRepeatTone, "", ""},
        {"one character", AddRepeatTone, "7", "7"},
        {"message call, no message", AddRepeatTone, "E112345E", "E1E2345E"},
        {"message digits kept", AddRepeatTone, "E112345E3333", "E1E2345E3333"},
        {"message to 55555", AddRepeatTone, "E155555E4142", "E15E5E5E4142"},
        {"ID ending before E", AddRepeatTone, "E112344E", "E1E234EE"},
        {"not a message call", AddRepeatTone, "1E12345E3333", "1E12345E3E3E"},
        {"ANI for contrast", AddRepeatTone, "11234333456", "1E2343E3456"},
        {"ANI", AddRepeatToneANI, "11234333456", "1E23433E456"},
        {"ANI positions 6 and 7 kept", AddRepeatToneANI, "1234455", "1234E55"},
        {"ANI, no message exception", AddRepeatToneANI, "E1123453333", "E1E23453E3E"},
        {"ANI empty", AddRepeatToneANI, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.routine(c.input), c.expected);
    }
}

// A code is an ANI call when it has 11 characters ending in the 5-character own ID, as typed or
// encoded. It is also one when it has 12 characters ending in the placeholder and the own ID has 5
// characters or is the placeholder itself.
TEST(FiveToneCode, IsANICode)
{
    struct Case {
        const char* name;
        const char* code;
        const char* ownId;
        bool expected;
    };
    const Case cases[] = {
        {"encoded own ID at the end", "1E23433E456", "33456", true},
        {"own ID as typed at the end", "11234333456", "33456", true},
        {"other own ID", "1E23433E456", "33457", false},
        {"own ID of 4 characters", "11234333456", "1234", false},
        {"placeholder, short own ID", "12345DSelfID", "1234", false},
        {"placeholder, any 5-character own ID", "12345DSelfID", "54321", true},
        {"placeholder, placeholder as own ID", "12345DSelfID", "SelfID", true},
        {"placeholder as own ID, 11 characters", "12345D33456", "SelfID", false},
        {"10 characters", "1234533456", "33456", false},
        {"12 characters without placeholder", "123456733456", "33456", false},
        {"own ID of 6 characters", "11234333456", "334567", false},
        {"empty code", "", "33456", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsANICode(c.code, c.ownId), c.expected);
    }
}

// ANI codes, including the placeholder form, get the ANI encoding, and all others get the plain
// one. "E6" followed by the own ID encodes plainly, so "E633456" becomes "E63E456", and a
// placeholder tail is left as it is.
TEST(FiveToneCode, Encode5Tone)
{
    struct Case {
        const char* name;
        const char* code;
        const char* ownId;
        const char* expected;
    };
    const Case cases[] = {
        {"10 characters, not ANI", "1123433456", "33456", "1E2343E456"},
        {"PTT-ID", "E633456", "33456", "E63E456"},
        {"PTT-ID placeholder", "E6SelfID", "33456", "E6SelfID"},
        {"ANI placeholder", "11234DSelfID", "33456", "1E234DSelfID"},
        {"ANI for the own ID", "11234333456", "33456", "1E23433E456"},
        {"ANI shape, other own ID", "11234333456", "12345", "1E2343E3456"},
        {"empty", "", "33456", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encode5Tone(c.code, c.ownId), c.expected);
    }
}

// Encoding a stored code again must leave it as it is, or every save would
// change the codes further.
TEST(FiveToneCode, EncodingTwiceEqualsOnce)
{
    const std::vector<std::pair<std::string, std::string>> table = {
        {"1221", "33456"},         {"E155555E4142", "33456"}, {"E112344E", "33456"},  {"11234333456", "33456"},
        {"1234455", "33456"},      {"11234DSelfID", "33456"}, {"E633456", "33456"},   {"E6SelfID", "33456"},
        {"1123433456", "33456"},   {"EE", "11111"},           {"E1111111111", "11111"}, {"E1xxxx111E1", "11111"},
    };
    // Encoding must keep the length, change nothing when applied again, and never turn an ANI call
    // into a non-ANI one.
    auto check = [](const std::string& code, const std::string& ownId) {
        const std::string once = Encode5Tone(code, ownId);
        EXPECT_EQ(once.size(), code.size());
        EXPECT_EQ(Encode5Tone(once, ownId), once);
        EXPECT_TRUE(!IsANICode(code, ownId) || IsANICode(once, ownId)); // an ANI call stays one
    };
    for (const auto& [code, ownId] : table) {
        SCOPED_TRACE(code + " own " + ownId);
        check(code, ownId);
    }

    // Random hex codes over few tones (so that repeats are common), alone and
    // with an own-ID tail as typed, encoded or as the placeholder.
    std::mt19937 random(20240611);
    // Builds random text over the given alphabet; a repeated letter, as in "1233", makes that tone
    // more frequent.
    auto text = [&](std::string_view alphabet, int length) {
        std::string s;
        for (int i = 0; i < length; ++i) s.push_back(alphabet[random() % alphabet.size()]);
        return s;
    };
    for (int round = 0; round < 4000; ++round) {
        const std::string ownId = text("1233", 5);
        const std::string head = text(round % 2 ? "0123456789ABCDEF" : "12E", 6);
        std::string code;
        // The round cycles through five kinds of code: random text of up to 40 characters; a head
        // followed by the own ID as typed, as encoded, or as the placeholder; and a message-call
        // shape of E1, six tones and up to 32 hex characters.
        switch (round % 5) {
        case 0: code = text("12EF", static_cast<int>(random() % 41)); break;
        case 1: code = head + ownId; break;
        case 2: code = head + AddRepeatTone(ownId); break;
        case 3: code = head + std::string(kSelfIdPlaceholder); break;
        case 4: code = "E1" + text("12E", 6) + text("0123456789ABCDEF", static_cast<int>(random() % 33)); break;
        }
        SCOPED_TRACE(code + " own " + ownId);
        check(code, ownId);
    }
}

// Start is 1-based, and each E is read as the character before it in the text, so "1E23E" from
// position 1 gives "11233". An E at position 1 has nothing before it and stays. A start of 0
// counts as one position before the text, so one character fewer is taken.
TEST(FiveToneCode, Mid5ToneNoE)
{
    struct Case {
        const char* name;
        const char* text;
        int start, length;
        const char* expected;
    };
    const Case cases[] = {
        {"repeats resolved", "1E23E", 1, 5, "11233"},
        {"from position 3", "E1123E5E", 3, 5, "12335"},
        {"past the end adds nothing", "1E2", 1, 5, "112"},
        {"E at position 1 stays", "E123", 1, 2, "E1"},
        {"E after E takes the E before", "1EE2", 1, 4, "11E2"},
        {"start past the end", "123", 4, 2, ""},
        {"no length", "123", 1, 0, ""},
        {"start before the text", "123", 0, 2, "1"},
        {"empty text", "", 1, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mid5ToneNoE(c.text, c.start, c.length), c.expected);
    }
}

// Codes are cut to the length or filled with E; a length of 0 or below gives an empty code.
TEST(FiveToneCode, FitCodeToLen)
{
    EXPECT_EQ(FitCodeToLen("", 3), "EEE");
    EXPECT_EQ(FitCodeToLen("12345", 3), "123");
    EXPECT_EQ(FitCodeToLen("12", 4), "12EE");
    EXPECT_EQ(FitCodeToLen("12", 2), "12");
    EXPECT_EQ(FitCodeToLen("12", 0), "");
    EXPECT_EQ(FitCodeToLen("12", -1), "");
}

} // namespace
} // namespace zt
