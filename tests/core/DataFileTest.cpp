/*
 * Tests the data-file layer: the byte layout of each record and of the whole file, reading and
 * writing through a Context with its model, view and message texts, the modified test, and
 * template loading from the Init folder. FillSample builds a model full of seeded random values. A
 * write then a read must reproduce it, while a refused file or a failed save must leave the data
 * set, its name and its modified state as they were. RadioDataToFileCopy makes the file copy match
 * the live data, which IsDataModified compares against, so tests call it before editing. The
 * DataFile and Template fixtures run once per variant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <unistd.h>

#include "DataFile.h"
#include "Fakes.h"
#include "LangText.h"
#include "RecordIo.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// n bytes, each the low eight bits of one draw, so the same seed always gives the same bytes.
std::string RandomBytes(std::mt19937& gen, std::size_t n)
{
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

// A data set with every field of every record filled from a seeded generator,
// with a usable channel count and band and unique channel numbers (VFO first).
// The file copy's channel list holds other random records, so that entries from
// ChannelCount on (the leftovers) can be told apart.
void FillSample(Context& ctx, unsigned seed, int count, int band)
{
    Model& m = ctx.model;
    std::mt19937 gen(seed);
    auto header = std::make_unique<RadioDataFile>();
    auto channels = std::make_unique<ChannelListArray>();
    auto leftovers = std::make_unique<ChannelListArray>();
    // Decoding random bytes of the full file size gives every field a random value; the live
    // header and list come from this set.
    ASSERT_TRUE(DecodeDataFile(RandomBytes(gen, kDataFileSize), *header, *channels));
    // A second random set becomes the file copy and its channel list, kept apart as the leftovers.
    ASSERT_TRUE(DecodeDataFile(RandomBytes(gen, kDataFileSize), m.RadioDataFileCopy, *leftovers));
    header->ChannelCount = static_cast<Integer>(count);
    header->DataBand = static_cast<Integer>(band);
    // Index 0 gets the VFO number and each index i gets i, so the numbers below count are unique;
    // with count 0, no entry is renumbered.
    for (int i = 0; i < count; ++i) (*channels)[i].ChNo = static_cast<Integer>(i == 0 ? kVfoChannelNo : i);
    m.RadioDataAll = *header;
    m.ChannelList = *channels;
    m.FileChannelList = *leftovers;
    // The model id, band and band text are set from the variant, the same fields a read fills from
    // a file.
    m.RadioModel = ctx.variant.modelId;
    m.DataBand = static_cast<Integer>(band);
    m.DataBandText = BandText(ctx.variant, band);
}

std::vector<std::string> Names(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The parts of the model a load or save may change.
void ExpectSameDataSet(const Model& a, const Model& b)
{
    EXPECT_TRUE(a.RadioDataAll == b.RadioDataAll);
    EXPECT_TRUE(a.ChannelList == b.ChannelList);
    EXPECT_TRUE(a.RadioDataFileCopy == b.RadioDataFileCopy);
    EXPECT_TRUE(a.FileChannelList == b.FileChannelList);
    EXPECT_EQ(a.RadioModel, b.RadioModel);
    EXPECT_EQ(a.DataBand, b.DataBand);
    EXPECT_EQ(a.DataBandText, b.DataBandText);
    EXPECT_EQ(a.RxLow, b.RxLow);
    EXPECT_EQ(a.TxHigh, b.TxHigh);
    EXPECT_EQ(a.DataFileName, b.DataFileName);
    EXPECT_EQ(a.FileIsUntitled, b.FileIsUntitled);
}

std::string Le16(int v)
{
    // The low 16 bits, low byte first; a negative value gives its two's-complement bytes, so -1
    // gives FF FF.
    const auto u = static_cast<std::uint16_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

std::string Le32(long v)
{
    // The low 32 bits, low byte first, the same way as Le16.
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>(u >> 24)};
}

template <class T>
std::size_t FileSize(const T& record)
{
    // The number of bytes WriteRecord produces for one record, which is its size in the file.
    ByteWriter w;
    WriteRecord(w, record);
    return w.Bytes().size();
}

TEST(RecordSizes, AreThoseOfTheFileForm)
{
    EXPECT_EQ(FileSize(ChannelRecord{}), 116u);
    EXPECT_EQ(FileSize(TDTMFData{}), 531u);
    EXPECT_EQ(FileSize(T2ToneData{}), 568u);
    EXPECT_EQ(FileSize(T5ToneData{}), 5607u);
    EXPECT_EQ(FileSize(OptionData{}), 81u);
    EXPECT_EQ(FileSize(TRadioData{}), 6817u);
    EXPECT_EQ(FileSize(FmPreset{}), 14u);
    EXPECT_EQ(FileSize(CommBookEntry{}), 14u);
    EXPECT_EQ(FileSize(RBToneSet{}), 60u);
    auto header = std::make_unique<RadioDataFile>();
    // The whole file is the 10507-byte header followed by 513 channel records of 116 bytes each:
    // 10507 + 513 * 116 = 70015.
    EXPECT_EQ(FileSize(*header), 10507u);
    auto channels = std::make_unique<ChannelListArray>();
    EXPECT_EQ(EncodeDataFile(*header, *channels).size(), 70015u);
}

TEST(RecordIo, ShortInputFailsWithoutReadingPastIt)
{
    ChannelRecord r;
    r.ChNo = 9;
    // 115 bytes, one short of a channel record.
    const std::string bytes(115, '\x01');
    ByteReader rd(bytes);
    ReadRecord(rd, r);
    EXPECT_FALSE(rd.Ok());
    EXPECT_EQ(r.ChNo, 0x0101);            // the fields that were there are read
    EXPECT_EQ(r.PttIdCode.Raw(), std::string(5, '\0')); // the cut one is not
}

// Distinct values in chosen fields, found at the offsets of the file layout.
TEST(DataFileLayout, FieldsSitAtTheirOffsets)
{
    auto h = std::make_unique<RadioDataFile>();
    auto ch = std::make_unique<ChannelListArray>();
    TRadioData& d = h->RadioData;
    h->ModelId.Set("ZTUHF");
    h->DataBand = 1;
    h->DataVersion.Set("V100");
    d.DTMFData.Codes[1].CodeLen = 0x1234;
    d.DTMFData.Codes[15].Code.Set("ABC");
    d.DTMFData.PttBegin.CodeLen = 0x0102;
    d.DTMFData.PttEnd.CodeLen = 0x0304;
    d.DTMFData.KillCode.CodeLen = 0x0506;
    d.DTMFData.StunCode.Code.Set("S");
    d.DTMFData.ANI = 0x0708;
    d.DTMFData.OwnID.SetWithNul("000");
    d.DTMFData.Separator = 14;
    d.DTMFData.SideTone = -2;
    d.Tone2Data.DecFreq1Hi = 0xA1;
    d.Tone2Data.GapTime = 0xA2;
    d.Tone2Data.List[2].Empty = 0x0A0B;
    d.Tone2Data.List[32].Name.Set("LAST2T");
    d.Tone5Data.Spare0 = 0xB1;
    d.Tone5Data.SelfID.Set("12345X");
    d.Tone5Data.Time5 = 0xB2;
    d.Tone5Data.FirstDelay = 0x0B0C;
    d.Tone5Data.AniDigit = 13;
    d.Tone5Data.InfoCode[2].Code.Set("INFO2");
    d.Tone5Data.PttBegin.Empty = 0x0C0D;
    d.Tone5Data.PttEnd.Code.Set("END");
    d.Tone5Data.List[100].Name.Set("LAST5T");
    d.Options.KeyBeep = 0x0D0E;
    d.Options.EarVol = 0x0E0F;
    d.Options.PowerOnPassWord.Set("PW");
    d.Options.RadioMonitor = 0x1011;
    d.Options.MemChannel = 0x1213;
    d.Options.Spare2 = 0x1415;
    d.Options.PowerOnMessage.Set("HELLO");
    d.ScanInfo.ScanMode = 0xC1;
    d.ScanInfo.Prio2Group3 = 0xC2;
    d.Alert.AlarmType = 0xD1;
    d.Alert.LoneWorkTime = 0xD2;
    h->ChannelCount = 513;
    h->Reserved = 0x1617;
    h->FmList[0].Index = 100;
    h->FmList[99].Freq.Set("01000000");
    h->FmList[99].Flag = 1;
    h->CommBook[127].CallID.Set("12345");
    h->CommBook[127].Name.Set("BOOK");
    h->RogerBeep[1].Tone[1].Freq = 210;
    h->RogerBeep[8].Tone[14].ToneLong = 0x1819;
    h->RogerBeep[8].RecycleTimes = 10;
    h->RogerBeep[8].InterTime = 0x1A1B;
    ChannelRecord& c = (*ch)[512];
    c.ChNo = 513;
    c.RxFreq.Set("014450000");
    c.TxFreq.Set("FFFFFFFFF");
    c.Offset = -60000;
    c.Name.SetWithNul("VFO");
    c.TxInhibit = 0x2122;
    c.OffsetDir = 2;
    c.RxToneType = 0x2324;
    c.DtmfNo = 15;
    c.RxDcs = 511;
    c.SqlMode = 4;
    c.PttId = 1;
    c.Spare4 = 0x2526;
    c.Spare8 = 0x2728;
    c.Scrambler = 0x292A;
    c.Spare9 = 0x2B2C;
    c.PttIdCode.Set("00000");
    (*ch)[0].ChNo = 0x3132;

    const std::string f = EncodeDataFile(*h, *ch);
    ASSERT_EQ(f.size(), kDataFileSize);
    // The start of channel record 512: the list follows the 10507-byte header, and each record
    // takes 116 bytes.
    const std::size_t k = 10507 + 116 * 512;
    // The model id is at 0, the band at 8 and the version at 10. The radio data follows from 14:
    // DTMF at 14 with 26-byte codes, 2-Tone at 545 with 17-byte list entries from 569 (entry 1
    // first), 5-Tone at 1113 with 53-byte list entries from 1420 (entry 1 first), options at 6720
    // and scan data at 6801. After it come the count at 6831, Reserved, the 14-byte FM entries
    // from 6835, the book from 8235 and the 60-byte roger beep sets from 10027, set 1 first.
    const struct {
        std::size_t offset;
        std::string bytes;
    } cases[] = {
        {0, std::string("ZTUHF   ", 8)}, {8, Le16(1)}, {10, "V100"},
        {14 + 26 + 24, Le16(0x1234)}, {14 + 26 * 15, "ABC "}, {454, Le16(0x0102)}, {480, Le16(0x0304)},
        {496, Le16(0x0506)}, {498, "S "}, {514, Le16(0x0708)}, {522, std::string("000\0 ", 5)},
        {527, Le16(14)}, {543, Le16(-2)},
        {545, "\xA1"}, {568, "\xA2"}, {569 + 17, Le16(0x0A0B)}, {569 + 17 * 31 + 10, "LAST2T "},
        {1113, "\xB1"}, {1118, "12345X"}, {1124, "\xB2"}, {1128, Le16(0x0B0C)}, {1136, Le16(13)},
        {1138 + 22 + 3, "INFO2       "}, {1314, Le16(0x0C0D)}, {1367 + 6, "END "}, {1420 + 53 * 99 + 46, "LAST5T "},
        {6720, Le16(0x0D0E)}, {6750, Le16(0x0E0F)}, {6752, "PW   "}, {6757, Le16(0x1011)}, {6775, Le16(0x1213)},
        {6791, Le16(0x1415)}, {6793, "HELLO   "},
        {6801, "\xC1"}, {6818, "\xC2"}, {6819, "\xD1"}, {6830, "\xD2"},
        {6831, Le16(513)}, {6833, Le16(0x1617)}, {6835, Le16(100)}, {6835 + 14 * 99 + 4, "01000000"},
        {6835 + 14 * 99 + 12, Le16(1)}, {8235 + 14 * 127 + 2, "12345BOOK   "},
        {10027, Le16(210)}, {10027 + 60 * 7 + 4 * 13 + 2, Le16(0x1819)}, {10027 + 60 * 7 + 56, Le16(10)},
        {10027 + 60 * 7 + 58, Le16(0x1A1B)},
        {10507, Le16(0x3132)},
        {k, Le16(513)}, {k + 6, "014450000FFFFFFFFF"}, {k + 24, Le32(-60000)}, {k + 28, std::string("VFO\0   ", 7)},
        {k + 35, Le16(0x2122)}, {k + 49, Le16(2)}, {k + 63, Le16(0x2324)}, {k + 65, Le16(15)}, {k + 73, Le16(511)},
        {k + 87, Le16(4)}, {k + 93, Le16(1)}, {k + 95, Le16(0x2526)}, {k + 103, Le16(0x2728)},
        {k + 105, Le16(0x292A)}, {k + 109, Le16(0x2B2C)}, {k + 111, "00000"},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(f.substr(tc.offset, tc.bytes.size()), tc.bytes) << "offset " << tc.offset;
}

class DataFile : public EachVariant {
protected:
    void SetUp() override
    {
        InitMessageTexts(env.ctx.model);
        env.ctx.view = &view;
    }
    fs::path Dir() const { return env.folder.path(); }
    Model& M() { return env.ctx.model; }

    TestEnv env{V()};
    CountingView view;
};

TEST_P(DataFile, WrittenReadBackAndWrittenAgainByteForByte)
{
    FillSample(env.ctx, 7, 40, 0);
    // -1 marks the data set as untitled; the save must clear it to 0.
    M().FileIsUntitled = -1;
    // A copy of the whole model before the save, to compare the reread data against.
    auto original = std::make_unique<Model>(M());
    const auto first = Dir() / "first.dat";
    ASSERT_TRUE(WriteDataFile(env.ctx, first.string()));
    // The save records the path, clears the untitled flag and leaves the data set unmodified,
    // without showing any message.
    EXPECT_EQ(M().DataFileName, first.string());
    EXPECT_EQ(M().FileIsUntitled, 0);
    EXPECT_FALSE(IsDataModified(M()));
    EXPECT_TRUE(env.messages.shown.empty());

    // A second environment reads the file, so nothing carries over from the writer's model.
    TestEnv other(V());
    CountingView otherView;
    other.ctx.view = &otherView;
    other.model->DataFileName = first.string();
    other.model->FileIsUntitled = -1;
    ASSERT_TRUE(ReadDataFile(other.ctx));
    Model& r = *other.model;
    // A successful read shows the view once.
    EXPECT_EQ(otherView.shown, 1);
    EXPECT_EQ(r.FileIsUntitled, 0);
    EXPECT_FALSE(IsDataModified(r));
    // The read takes the model id and band from the file and parses the band limits, so RxLow is
    // that band's lower edge.
    EXPECT_EQ(r.RadioModel, V().modelId);
    EXPECT_EQ(r.DataBand, 0);
    EXPECT_EQ(r.DataBandText, V().bandTexts[0]);
    EXPECT_EQ(r.RxLow, IsUhf() ? 400.0 : 136.0);
    // The header comes back as written: the live one with model, version and band stamped.
    RadioDataFile stamped = original->RadioDataAll;
    stamped.ModelId.Set(V().modelId);
    stamped.DataVersion.Set("V100");
    EXPECT_TRUE(r.RadioDataAll == stamped);
    EXPECT_TRUE(r.RadioDataFileCopy == stamped);
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(r.ChannelList[i] == original->ChannelList[i]) << i;
    // Entries from ChannelCount on are the leftovers the file copy held.
    for (int i = 40; i <= 512; ++i) EXPECT_TRUE(r.FileChannelList[i] == original->FileChannelList[i]) << i;

    const auto second = Dir() / "second.dat";
    // Writing the reread data set must give exactly the bytes of the first file.
    ASSERT_TRUE(WriteDataFile(other.ctx, second.string()));
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_EQ(ReadFile(first).size(), kDataFileSize);
}

TEST_P(DataFile, FileOfTheOtherDeliverableLoadsWithItsModelAndThisBandText)
{
    FillSample(env.ctx, 3, 513, 1);
    auto h = std::make_unique<RadioDataFile>(M().RadioDataAll);
    const std::string otherModel = IsUhf() ? "ZTVHF" : "ZTUHF";
    h->ModelId.Set(otherModel);
    const auto path = Dir() / "other.dat";
    WriteFile(path, EncodeDataFile(*h, M().ChannelList));

    TestEnv fresh(V());
    // The file's model id is kept, but the band text comes from this variant's list; 513, the
    // largest count, is accepted.
    ASSERT_TRUE(ReadDataFile(fresh.ctx, path.string()));
    EXPECT_TRUE(fresh.messages.shown.empty());
    EXPECT_EQ(fresh.model->RadioModel, otherModel);
    EXPECT_EQ(fresh.model->DataBandText, V().bandTexts[1]);
    EXPECT_EQ(fresh.model->ChannelCount(), 513);
    EXPECT_EQ(fresh.model->DataFileName, path.string());
}

// Files the program must refuse, with the message and an unchanged data set.
TEST_P(DataFile, RefusedFilesLeaveTheDataSetAsItWas)
{
    const std::string fileError = "file error.";
    const std::string lengthError = "File Data Error!";
    // A file one byte short, one byte long or empty gives the data error. A count outside 0 to 513
    // at offset 6831, a band outside 0 and 1 at offset 8, a missing file or a folder give the file
    // error.
    const struct {
        const char* name;
        std::function<std::string(std::string)> make; // from good file bytes; "" = no file
        bool directory;
        std::string message;
    } cases[] = {
        {"short", [](std::string b) { return b.substr(0, 70014); }, false, lengthError},
        {"long", [](std::string b) { return b + "x"; }, false, lengthError},
        {"empty", [](std::string) { return std::string(); }, false, lengthError},
        {"count514", [](std::string b) { return b.replace(6831, 2, Le16(514)); }, false, fileError},
        {"countNegative", [](std::string b) { return b.replace(6831, 2, Le16(-1)); }, false, fileError},
        {"countLowest", [](std::string b) { return b.replace(6831, 2, Le16(-32768)); }, false, fileError},
        {"band2", [](std::string b) { return b.replace(8, 2, Le16(2)); }, false, fileError},
        {"bandNegative", [](std::string b) { return b.replace(8, 2, Le16(-1)); }, false, fileError},
        {"missing", nullptr, false, fileError},
        {"folder", nullptr, true, fileError},
    };
    FillSample(env.ctx, 11, 20, 1);
    auto good = std::make_unique<Model>(M());
    const std::string goodBytes = EncodeDataFile(good->RadioDataAll, good->ChannelList);
    // The file copy is made to match the live data, then channel 3 is edited, so the data set
    // counts as modified before every refused read.
    RadioDataToFileCopy(env.ctx);
    M().ChannelList[3].Name.Set("EDITED");
    M().DataFileName = "current.dat";
    M().FileIsUntitled = -1;
    ASSERT_TRUE(IsDataModified(M()));

    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto path = Dir() / (std::string(tc.name) + ".dat");
        if (tc.make) WriteFile(path, tc.make(goodBytes));
        if (tc.directory) fs::create_directories(path);
        // A snapshot per case, so a refused read that changed anything would show.
        auto before = std::make_unique<Model>(M());
        env.messages.shown.clear();

        EXPECT_FALSE(ReadDataFile(env.ctx, path.string()));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, tc.message);
        // Each refusal shows one message with an OK button and an empty caption, and no redraw.
        EXPECT_EQ(env.messages.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(env.messages.shown[0].caption, "");
        EXPECT_EQ(view.shown, 0);
        ExpectSameDataSet(M(), *before);
        EXPECT_TRUE(IsDataModified(M()));
    }
}

// A data set without any channel (what a read of a blank radio leaves) opens again.
TEST_P(DataFile, LimitsOfCountAndBandAreAccepted)
{
    // Counts 0, 1 and 513 with bands 0 and 1 are all in range and must read without any message.
    for (const auto& [count, band] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{513, 1}}) {
        TestEnv source(V());
        FillSample(source.ctx, 5, count, band);
        const auto path = Dir() / ("limits" + std::to_string(count) + ".dat");
        WriteFile(path, EncodeDataFile(source.model->RadioDataAll, source.model->ChannelList));
        EXPECT_TRUE(ReadDataFile(env.ctx, path.string())) << count;
        EXPECT_EQ(M().ChannelCount(), count);
        EXPECT_EQ(M().DataBand, band);
    }
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(DataFile, FileErrorSpeaksTheCurrentLanguage)
{
    // Language index 2 is selected, so the file error must come in that language's text, not in
    // English.
    M().LangIndex = 2;
    EXPECT_FALSE(ReadDataFile(env.ctx, (Dir() / "none.dat").string()));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "文件错误。");
}

// A save that fails keeps the data set "modified", the old name and the untitled flag.
TEST_P(DataFile, FailedSaveLeavesTheDataSetModified)
{
    FillSample(env.ctx, 13, 10, 1);
    RadioDataToFileCopy(env.ctx);
    M().ChannelList[2].RxFreq.Set("014500000");
    M().DataFileName = "new.dat";
    M().FileIsUntitled = -1;

    const auto folderInPlace = Dir() / "taken.dat";
    // A folder already sits at the target name, with an entry inside to show it is not replaced.
    fs::create_directories(folderInPlace / "inside");
    const auto noFolder = Dir() / "absent" / "x.dat";
    std::vector<fs::path> targets{folderInPlace, noFolder};
    const auto readOnly = Dir() / "readonly";
    fs::create_directories(readOnly);
    // Read and execute only, so no file can be created inside.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) targets.push_back(readOnly / "x.dat"); // root writes anyway
    const auto namesBefore = Names(Dir());

    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        auto before = std::make_unique<Model>(M());
        env.messages.shown.clear();
        // Each target gives one message, the file error.
        EXPECT_FALSE(WriteDataFile(env.ctx, target.string()));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, "file error.");
        ExpectSameDataSet(M(), *before);
        EXPECT_TRUE(IsDataModified(M()));
    }
    // Owner write access comes back so that the folder's entries can be removed later.
    fs::permissions(readOnly, fs::perms::owner_all);
    // Nothing was left behind in the folders written to.
    EXPECT_EQ(Names(folderInPlace), std::vector<std::string>{"inside"});
    EXPECT_EQ(Names(Dir()), namesBefore);
    EXPECT_TRUE(Names(readOnly).empty());

    // The same save through DataFileName.
    M().DataFileName = folderInPlace.string();
    // Without a path argument, the save goes to DataFileName and fails on the folder the same way.
    EXPECT_FALSE(WriteDataFile(env.ctx));
    EXPECT_EQ(M().FileIsUntitled, -1);
    EXPECT_TRUE(IsDataModified(M()));
}

TEST_P(DataFile, SaveOverALongerFileLeavesExactlyTheDataFileWithItsPermissions)
{
    FillSample(env.ctx, 17, 5, 1);
    const auto path = Dir() / "long.dat";
    // An existing file longer than a data file, with permissions of its own.
    WriteFile(path, std::string(100000, 'z'));
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, perms);
    const auto namesBefore = Names(Dir());
    M().DataFileName = path.string();
    ASSERT_TRUE(WriteDataFile(env.ctx));
    // After the save, the file is exactly the data file's size and keeps the permissions set
    // above.
    EXPECT_EQ(fs::file_size(path), kDataFileSize);
    EXPECT_EQ(fs::status(path).permissions(), perms);
    EXPECT_TRUE(ReadDataFile(env.ctx));
    EXPECT_EQ(Names(Dir()), namesBefore); // no file left beside it
}

// The modified test looks at exactly the listed fields.
TEST_P(DataFile, ModifiedTestComparesTheListedFields)
{
    using Edit = std::function<void(Model&)>;
    const struct {
        const char* name;
        Edit edit;
        bool modified;
    } cases[] = {
        {"nothing", [](Model&) {}, false},
        // Roger beep, all of it.
        {"rb tone", [](Model& m) { m.RogerBeep()[8].Tone[14].ToneLong ^= 1; }, true},
        {"rb recycle", [](Model& m) { m.RogerBeep()[1].RecycleTimes ^= 1; }, true},
        {"rb inter", [](Model& m) { m.RogerBeep()[4].InterTime ^= 1; }, true},
        // Channels.
        {"count", [](Model& m) { m.ChannelCount() -= 1; }, true},
        {"name", [](Model& m) { m.ChannelList[4].Name.Set("OTHER"); }, true},
        {"offset", [](Model& m) { m.ChannelList[4].Offset ^= 1; }, true},
        {"spare2", [](Model& m) { m.ChannelList[4].Spare2 ^= 1; }, true},
        {"spare4", [](Model& m) { m.ChannelList[4].Spare4 ^= 1; }, true},
        {"extra display", [](Model& m) { m.ChannelList[4].ExtraDisplay ^= 1; }, true},
        {"ptt id code", [](Model& m) { m.ChannelList[4].PttIdCode.Set("12345"); }, true},
        {"ptt id", [](Model& m) { m.ChannelList[4].PttId ^= 1; }, false},
        {"spare1 3 9", [](Model& m) { m.ChannelList[4].Spare1 ^= 1; m.ChannelList[4].Spare3 ^= 1; m.ChannelList[4].Spare9 ^= 1; }, false},
        {"renumbered", [](Model& m) { m.ChannelList[4].ChNo = 500; }, true},
        {"reordered", [](Model& m) { std::swap(m.ChannelList[2], m.ChannelList[6]); }, false},
        {"leftover", [](Model& m) { m.ChannelList[m.ChannelCount()].Offset ^= 1; }, false},
        // DTMF.
        {"dtmf ani", [](Model& m) { m.RadioData().DTMFData.ANI ^= 1; }, true},
        {"dtmf decode resp", [](Model& m) { m.RadioData().DTMFData.DecodeResp ^= 1; }, false},
        {"dtmf code len", [](Model& m) { m.RadioData().DTMFData.Codes[3].CodeLen ^= 1; }, true},
        {"dtmf code inside len", [](Model& m) { m.RadioData().DTMFData.Codes[3].Code.bytes[4] ^= 1; }, true},
        {"dtmf code after len", [](Model& m) { m.RadioData().DTMFData.Codes[3].Code.bytes[5] ^= 1; }, false},
        {"dtmf ptt begin", [](Model& m) { m.RadioData().DTMFData.PttBegin.Code.bytes[0] ^= 1; }, true},
        {"kill code len 14", [](Model& m) { m.RadioData().DTMFData.KillCode.Code.bytes[13] ^= 1; }, true},
        {"stun code len 15", [](Model& m) { m.RadioData().DTMFData.StunCode.Code.bytes[0] ^= 1; }, false},
        // 2-Tone.
        {"2t time3", [](Model& m) { m.RadioData().Tone2Data.Time3 ^= 1; }, true},
        {"2t div", [](Model& m) { m.Tone2List()[32].Div2Lo ^= 1; }, true},
        {"2t not compared",
         [](Model& m) {
             auto& t = m.RadioData().Tone2Data;
             t.DecFreq1Hi ^= 1; t.ToneDHi ^= 1; t.List[5].Empty ^= 1; t.List[5].Freq1Hi ^= 1; t.List[5].Name.Set("X");
         },
         false},
        // 5-Tone.
        {"5t time4", [](Model& m) { m.RadioData().Tone5Data.Time4 ^= 1; }, true},
        {"5t self id", [](Model& m) { m.RadioData().Tone5Data.SelfID.bytes[4] ^= 1; }, true},
        {"5t self id len 6", [](Model& m) { m.RadioData().Tone5Data.SelfID.bytes[0] ^= 1; }, false},
        {"5t ptt end code", [](Model& m) { m.RadioData().Tone5Data.PttEnd.Code.bytes[21] ^= 1; }, true},
        {"5t ptt begin code len 23", [](Model& m) { m.RadioData().Tone5Data.PttBegin.Code.bytes[0] ^= 1; }, false},
        {"5t info name", [](Model& m) { m.RadioData().Tone5Data.InfoCode[8].Name.Set("NEW"); }, true},
        {"5t list code", [](Model& m) { m.Tone5List()[100].Code.bytes[39] ^= 1; }, true},
        {"5t list standard", [](Model& m) { m.Tone5List()[1].Standard ^= 1; }, true},
        {"5t not compared",
         [](Model& m) {
             auto& t = m.RadioData().Tone5Data;
             t.List[7].Empty ^= 1; t.List[7].Name.Set("X"); t.PttBegin.Empty ^= 1; t.PttEnd.Name.Set("Y");
         },
         false},
        // Options.
        {"option key beep", [](Model& m) { m.RadioData().Options.KeyBeep ^= 1; }, true},
        {"option mem channel", [](Model& m) { m.RadioData().Options.MemChannel ^= 1; }, true},
        {"option message", [](Model& m) { m.RadioData().Options.PowerOnMessage.Set("NEWTEXT"); }, true},
        {"option password", [](Model& m) { m.RadioData().Options.PowerOnPassWord.Set("99999"); }, true},
        {"option not compared",
         [](Model& m) {
             auto& o = m.RadioData().Options;
             o.EarVol ^= 1; o.Group2 ^= 1; o.Group3 ^= 1; o.Spare1 ^= 1; o.Spare2 ^= 1;
         },
         false},
        // Book, scan, alert.
        {"book call id", [](Model& m) { m.CommBook()[127].CallID.Set("55555"); }, true},
        {"book no", [](Model& m) { m.CommBook()[0].BookNo ^= 1; }, false},
        {"scan spare4", [](Model& m) { m.RadioData().ScanInfo.Spare4 ^= 1; }, true},
        {"alert lone work", [](Model& m) { m.RadioData().Alert.LoneWorkTime ^= 1; }, true},
        // Never compared.
        {"header and fm",
         [](Model& m) {
             m.RadioDataAll.ModelId.Set("OTHER"); m.RadioDataAll.DataBand ^= 1; m.RadioDataAll.DataVersion.Set("V200");
             m.RadioDataAll.Reserved ^= 1; m.FmList()[99].Freq.Set("01080000"); m.FmList()[3].Used ^= 1;
         },
         false},
    };
    // The roger beep sets, the count, most channel fields and the options listed are compared.
    // PttId, Spare1, Spare3, Spare9, BookNo, DecodeResp, the header and the FM list are not.
    // Channels are compared regardless of their place, so a renumbering counts but a swap does
    // not, and entries from ChannelCount on are ignored.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Every case starts from the same seeded sample, so the edits do not accumulate.
        FillSample(env.ctx, 19, 12, 1);
        Model& m = M();
        // Code lengths that make the comparison of the code texts testable.
        auto& dtmf = m.RadioData().DTMFData;
        // Each probed byte sits just inside or just past its length. With CodeLen 5, byte 4 counts
        // and byte 5 does not. A kill code of length 14 is compared in full, while a stun code of
        // length 15 and a self ID of length 6 are not compared at all.
        dtmf.Codes[3].CodeLen = 5;
        dtmf.PttBegin.CodeLen = 24;
        dtmf.KillCode.CodeLen = 14;
        dtmf.StunCode.CodeLen = 15;
        auto& t5 = m.RadioData().Tone5Data;
        t5.SelfIDLen = 5;
        t5.PttEnd.CodeLen = 22;
        t5.PttBegin.CodeLen = 23;
        t5.List[100].CodeLen = 40;
        // The file copy is taken after the lengths are set, so the data set is unmodified before
        // the edit.
        RadioDataToFileCopy(env.ctx);
        ASSERT_FALSE(IsDataModified(m));
        if (std::string(tc.name) == "5t self id len 6") {
            // The changed length goes into the file copy too, so only the edited byte differs.
            t5.SelfIDLen = 6;
            RadioDataToFileCopy(env.ctx);
        }
        tc.edit(m);
        EXPECT_EQ(IsDataModified(m), tc.modified);
        // In every case, DataEqual gives the opposite of IsDataModified.
        EXPECT_EQ(DataEqual(m), !tc.modified);
    }
}

TEST_P(DataFile, TextsAreComparedTrimmed)
{
    FillSample(env.ctx, 23, 3, 1);
    M().ChannelList[1].Name.SetWithNul("AB");
    M().CommBook()[5].Name.Set("AB");
    M().RadioData().DTMFData.OwnID.SetWithNul("000");
    // The file copy takes one padding of each text; the live data then gets the other.
    RadioDataToFileCopy(env.ctx);
    M().ChannelList[1].Name.Set("AB");                  // "AB\0    " and "AB     " read alike
    M().CommBook()[5].Name.SetWithNul("AB");
    M().RadioData().DTMFData.OwnID.Set("000");
    EXPECT_FALSE(IsDataModified(M()));
    M().ChannelList[1].Name.Set(std::string("AB \0", 4)); // blanks before a NUL stay
    EXPECT_TRUE(IsDataModified(M()));
}

TEST_P(DataFile, IndexOfChannelFindsTheFirstEntryInTheList)
{
    FillSample(env.ctx, 29, 6, 1);
    M().ChannelList[4].ChNo = 2; // a repeated number
    ChannelRecord r;
    r.ChNo = 2;
    // Two entries have number 2; the first one in list order, index 2, is returned.
    EXPECT_EQ(IndexOfChannel(M(), r), 2);
    r.ChNo = 513;
    EXPECT_EQ(IndexOfChannel(M(), r), 0);
    r.ChNo = 6; // only beyond ChannelCount
    M().ChannelList[6].ChNo = 6;
    // 6 is found only at index 6, which equals ChannelCount, so it is not found and -1 comes back.
    EXPECT_EQ(IndexOfChannel(M(), r), -1);
}

// The same environment and setup as DataFile, applied to template loads.
class Template : public DataFile {};

TEST_P(Template, IsTakenWholeWithoutLengthCheckOrRedraw)
{
    TestEnv source(V());
    FillSample(source.ctx, 31, 9, 0);
    auto h = std::make_unique<RadioDataFile>(source.model->RadioDataAll);
    h->ModelId.Set("ZTXYZ");
    const auto path = Dir() / "Init" / "ZTXYZ_0.dat";
    // A tail follows the full data file; the template load does not check the length.
    WriteFile(path, EncodeDataFile(*h, source.model->ChannelList) + "tail");
    M().FileIsUntitled = -1;

    // The model id comes from the file and the band text from this variant. The file copy matches,
    // the untitled flag stays as it was, and there is no redraw or message.
    EXPECT_TRUE(LoadInitFile(env.ctx, path));
    EXPECT_EQ(M().RadioModel, "ZTXYZ");
    EXPECT_EQ(M().DataBand, 0);
    EXPECT_EQ(M().DataBandText, V().bandTexts[0]);
    EXPECT_EQ(M().ChannelCount(), 9);
    EXPECT_TRUE(M().RadioDataAll == *h);
    EXPECT_TRUE(M().RadioDataFileCopy == *h);
    EXPECT_FALSE(IsDataModified(M()));
    EXPECT_EQ(M().FileIsUntitled, -1);
    EXPECT_EQ(view.shown, 0);
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(Template, UnusableTemplateOnlyMakesTheFileCopyMirrorTheLiveData)
{
    TestEnv source(V());
    FillSample(source.ctx, 37, 9, 0);
    const std::string good = EncodeDataFile(source.model->RadioDataAll, source.model->ChannelList);
    // A short file, counts 514 and 0, and band 7 each make the template unusable; count 0 is
    // refused here even though ReadDataFile accepts it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"short", good.substr(0, 70014)},
        {"count514", std::string(good).replace(6831, 2, Le16(514))},
        {"count0", std::string(good).replace(6831, 2, Le16(0))},
        {"band7", std::string(good).replace(8, 2, Le16(7))},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        FillSample(env.ctx, 41, 4, 1);
        M().FileIsUntitled = -1;
        auto before = std::make_unique<Model>(M());
        const auto path = Dir() / "Init" / (std::string(tc.name) + ".dat");
        WriteFile(path, tc.bytes);

        EXPECT_FALSE(LoadInitFile(env.ctx, path));
        EXPECT_TRUE(env.messages.shown.empty());
        // The live channels, radio data, model and band stay as they were.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(M().ChannelList[i] == before->ChannelList[i]);
        EXPECT_TRUE(M().RadioData() == before->RadioData());
        EXPECT_EQ(M().RadioModel, before->RadioModel);
        EXPECT_EQ(M().DataBand, 1);
        EXPECT_EQ(M().FileIsUntitled, -1);
        // The only change: the file copy is set to the live data with this variant's model id, so
        // the data set reads as unmodified.
        EXPECT_TRUE(M().RadioDataFileCopy == M().RadioDataAll);
        EXPECT_EQ(M().RadioDataAll.ModelId.Trim(), V().modelId);
        EXPECT_FALSE(IsDataModified(M()));
    }
    // A missing template is refused the same way.
    EXPECT_FALSE(LoadInitFile(env.ctx, Dir() / "Init" / "absent.dat"));
    EXPECT_FALSE(IsDataModified(M()));
}

TEST_P(Template, ForcedTemplateKeepsSettingsAndOnlyTheVfo)
{
    TestEnv source(V());
    FillSample(source.ctx, 43, 30, 1);
    auto h = std::make_unique<RadioDataFile>(source.model->RadioDataAll);
    h->ModelId.Set("OTHER");
    h->DataVersion.Set("V999");
    const auto path = FallbackTemplatePath(env.ctx);
    WriteFile(path, EncodeDataFile(*h, source.model->ChannelList));
    M().RadioModel = V().modelId;
    M().DataBand = 0;
    M().DataBandText = V().bandTexts[0];

    // The forced load takes the radio data from the template but keeps this model and band, stamps
    // version V100 and keeps only the VFO channel.
    EXPECT_TRUE(LoadInitFileForced(env.ctx, path));
    EXPECT_EQ(M().RadioModel, V().modelId);
    EXPECT_EQ(M().DataBand, 0);
    EXPECT_EQ(M().DataBandText, V().bandTexts[0]);
    EXPECT_EQ(M().RadioDataAll.DataVersion.Raw(), "V100");
    EXPECT_TRUE(M().RadioData() == h->RadioData);
    // The count becomes 1, with only the VFO at entry 0, marked used.
    EXPECT_EQ(M().ChannelCount(), 1);
    EXPECT_EQ(M().ChannelList[0].ChNo, kVfoChannelNo);
    EXPECT_EQ(M().ChannelList[0].Used, 1);
    EXPECT_EQ(M().FmList()[99].Index, 100); // the FM VFO entry is reset too
    EXPECT_TRUE(M().RadioDataFileCopy == M().RadioDataAll);
    EXPECT_FALSE(IsDataModified(M()));
    // The template's other channels are the leftovers behind the VFO, in the live
    // list as in the file copy (a later radio read takes unsent fields from them).
    for (int i : {1, 2, 29}) {
        EXPECT_TRUE(M().ChannelList[i] == source.model->ChannelList[i]) << i;
        EXPECT_TRUE(M().FileChannelList[i] == source.model->ChannelList[i]) << i;
    }

    // Only the VFO stays, so the template's own count does not matter; a short file does.
    std::string bytes = ReadFile(path);
    WriteFile(path, std::string(bytes).replace(6831, 2, Le16(514)));
    EXPECT_TRUE(LoadInitFileForced(env.ctx, path));
    EXPECT_EQ(M().ChannelCount(), 1);
    // An edit before a refused load: the live value keeps the edit, yet the data set reads as
    // unmodified afterwards.
    M().RadioData().Options.KeyBeep ^= 1;
    WriteFile(path, bytes.substr(0, 1000));
    EXPECT_FALSE(LoadInitFileForced(env.ctx, path));
    EXPECT_NE(M().RadioData().Options.KeyBeep, h->RadioData.Options.KeyBeep);
    EXPECT_FALSE(IsDataModified(M()));
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_P(Template, PathOnlyFromASafeModelAndBand)
{
    const fs::path init = env.folder.path() / "Init";
    // The fallback template is the variant's model id with _1.dat, inside Init.
    EXPECT_EQ(FallbackTemplatePath(env.ctx), init / (IsUhf() ? "ZTUHF_1.dat" : "ZTVHF_1.dat"));
    const struct {
        std::string model;
        int band;
        std::optional<fs::path> expected;
    } cases[] = {
        {V().modelId, 1, init / (V().modelId + "_1.dat")},
        {"ZTUHF", 0, init / "ZTUHF_0.dat"},
        {"a1B2c3D4", 1, init / "a1B2c3D4_1.dat"},
        {"", 1, std::nullopt},
        {"ABCDEFGHI", 1, std::nullopt},
        {"../x", 1, std::nullopt},
        {"/etc", 1, std::nullopt},
        {"ZT VHF", 1, std::nullopt},
        {"ZT\\x", 1, std::nullopt},
        {"ZT\xC3\x9C", 1, std::nullopt},
        {V().modelId, 2, std::nullopt},
        {V().modelId, -1, std::nullopt},
    };
    // Ids of letters and digits up to eight characters are accepted. An empty id, nine characters,
    // a path separator, a space, a backslash, non-ASCII bytes or a band outside 0 and 1 give no
    // path.
    for (const auto& tc : cases) {
        M().RadioModel = tc.model;
        M().DataBand = static_cast<Integer>(tc.band);
        EXPECT_EQ(ModelBandTemplatePath(env.ctx), tc.expected) << tc.model << " " << tc.band;
    }
}

// Each fixture runs once for every variant.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(DataFile);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Template);

} // namespace
} // namespace zt::test
